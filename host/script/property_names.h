#pragma once

#include "interfaces/format_property_type.h"

#include <string_view>

namespace vexal::host {

/// What a value must be beyond its type, as `takes` says it.
enum class ValueLimit
{
    None,
    Colour,  ///< all eight digits, 0xRRGGBBAA
    Integer, ///< an integer from `least` to `most`
};

/// The names that a script may give in place of a format property's number, in the order of `FormatPropertyType`, with
/// the value that each takes.
struct PropertyName
{
    std::string_view name;
    std::string_view takes;
    ValueLimit limit = ValueLimit::None;
    int least = 0;
    int most = 0;
};
inline constexpr PropertyName kPropertyNames[] = {
    {"Fontface", "a font's name as a \"string\""},
    {"Fontsize", "an integer, in points"},
    {"Bold", "true or false"},
    {"Italic", "true or false"},
    {"Underline", "true or false"},
    {"TextAlignment", "an integer from 0 to 8", ValueLimit::Integer, 0, 8},
    {"TextColor", "a colour, 0xRRGGBBAA", ValueLimit::Colour},
    {"LineColor", "a colour, 0xRRGGBBAA", ValueLimit::Colour},
    {"FillColor", "a colour, 0xRRGGBBAA", ValueLimit::Colour},
    {"LineWeight", "a double, in points"},
    {"LinePattern", "an integer from 1 to 4", ValueLimit::Integer, 1, 4},
    {"StartArrowStyle", "an integer, the arrowhead's style"},
    {"NoFill", "true or false"},
    {"NoBorder", "true or false"},
    {"NoTransparency", "true or false"},
    {"EndArrowStyle", "an integer, the arrowhead's style"},
};

/// The name that a script gives that property.
inline std::string_view NameOf(FormatPropertyType type)
{
    return kPropertyNames[type - FormatProperty_Fontface].name;
}

} // namespace vexal::host
