#pragma once

#include "interfaces/format_property_type.h"
#include "platform/com/variant.h"
#include "platform/toolkit/command_tokens.h"

#include <array>
#include <span>

namespace vexal {

using Notifications::Tokens::CommandToken;

inline constexpr auto kFormatPropertyTypes = [] {
    std::array<FormatPropertyType, 16> types{};
    for (std::size_t i = 0; i < types.size(); ++i)
        types[i] = static_cast<FormatPropertyType>(FormatProperty_Fontface + i);
    return types;
}();

/// One choice in the list that drops down from a format tool.
struct FormatListItem
{
    int commandId;
    const CommandToken& token;
    double value;
};

/// How the viewer's user interface names one kind of format property.
struct PropertyKind
{
    const CommandToken& token;
    const CommandToken* listToken = nullptr;
    std::span<const FormatListItem> items{};
    int fallbackItemId = 0; ///< checked for a value that has no item
};

/// Null for a number that is none of the sixteen kinds.
const PropertyKind* KindOf(FormatPropertyType type);
const CommandToken* TokenOf(FormatPropertyType type);

} // namespace vexal
