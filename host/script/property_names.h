#pragma once

#include "interfaces/format_property_type.h"

#include <string_view>

namespace vexal::host {

/// What a value must be, as `takes` says it.
enum class ValueLimit
{
    Text,    ///< a string
    Whole,   ///< an integer
    Double,  ///< a double, written with its point
    Flag,    ///< true or false
    Colour,  ///< all eight digits, 0xRRGGBBAA
    Integer, ///< an integer from `least` to `most`
};

/// The names that a script may give in place of a format property's number, in the order of `FormatPropertyType`, with
/// the value that each takes.
struct PropertyName
{
    std::string_view name;
    std::string_view takes;
    ValueLimit limit;
    int least = 0;
    int most = 0;
};
inline constexpr PropertyName kPropertyNames[] = {
    {"Fontface", "a font's name as a \"string\"", ValueLimit::Text},
    {"Fontsize", "an integer, in points", ValueLimit::Whole},
    {"Bold", "true or false", ValueLimit::Flag},
    {"Italic", "true or false", ValueLimit::Flag},
    {"Underline", "true or false", ValueLimit::Flag},
    {"TextAlignment", "an integer from 0 to 8", ValueLimit::Integer, 0, 8},
    {"TextColor", "a colour, 0xRRGGBBAA", ValueLimit::Colour},
    {"LineColor", "a colour, 0xRRGGBBAA", ValueLimit::Colour},
    {"FillColor", "a colour, 0xRRGGBBAA", ValueLimit::Colour},
    {"LineWeight", "a double, in points", ValueLimit::Double},
    {"LinePattern", "an integer from 1 to 4", ValueLimit::Integer, 1, 4},
    {"StartArrowStyle", "an integer, the arrowhead's style", ValueLimit::Whole},
    {"NoFill", "true or false", ValueLimit::Flag},
    {"NoBorder", "true or false", ValueLimit::Flag},
    {"NoTransparency", "true or false", ValueLimit::Flag},
    {"EndArrowStyle", "an integer, the arrowhead's style", ValueLimit::Whole},
};

/// The name that a script gives that property.
inline std::string_view NameOf(FormatPropertyType type)
{
    return kPropertyNames[type - FormatProperty_Fontface].name;
}

} // namespace vexal::host
