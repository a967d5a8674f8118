#pragma once

#include "platform/system/resource_module.h"

/// Which language the library speaks. Each has a resource module in a folder beside the library, named by a tag such
/// as "en-US".
namespace vexal {

/// The tag of the user's locale.
String GetLocaleTag();

/// The tag of a resource module: the name of its folder.
String GetLocaleTag(const ResourceModule& resources);

/// The tag that the registry asks for, or "en-US".
String ReadLocaleSetting();

/// Where the resource module for `tag` lies; without a tag, the one for the user's locale.
String GetLocaleResourcePath(StringView libraryPath, std::optional<StringView> tag);

/// Loads the resource module for `tag`, by default the configured one, else the English one, else warns the user.
std::optional<ResourceModule> LoadLocaleResourceDll(StringView libraryPath, std::optional<StringView> tag);

/// The configured language, unless the viewer says that it speaks another.
std::optional<ResourceModule> ChooseResourceModule(StringView libraryPath);

} // namespace vexal
