#pragma once

#include "framework/environment/registry_key.h"
#include "interfaces/settings.h"

namespace vexal {

/// A product's name in the registry: without the maker's name in front, and a shared name for none.
StringView NormalizeProductName(std::optional<StringView> product);

/// Opens the key of the user's display settings for a product, making the keys that are missing on the way.
RegistryError OpenUserInterfaceKey(CRegistryKey& key, std::optional<StringView> product);

/// Whether this product's user-interface key can be opened now.
bool CanOpenUserInterfaceKey();

/// A DWORD of this product's user-interface key, such as `settings::kShowStatusHighlights`; none when it is not set.
/// Cheap enough to ask on every draw, and never out of date.
std::optional<std::uint32_t> ReadUserInterfaceSetting(StringView name);

} // namespace vexal
