#pragma once

#include <cstdint>

namespace vexal {

/// The kinds of format property. Each number is also the id of the command parameter that carries its change text.
enum FormatPropertyType : std::int32_t
{
    FormatProperty_None = 50000,
    FormatProperty_Fontface,
    FormatProperty_Fontsize,
    FormatProperty_Bold,
    FormatProperty_Italic,
    FormatProperty_Underline,
    FormatProperty_TextAlignment,
    FormatProperty_TextColor,
    FormatProperty_LineColor,
    FormatProperty_FillColor,
    FormatProperty_LineWeight,
    FormatProperty_LinePattern,
    FormatProperty_StartArrowStyle,
    FormatProperty_NoFill,
    FormatProperty_NoBorder,
    FormatProperty_NoTransparency,
    FormatProperty_EndArrowStyle,
};

/// How a property's modifier turns its base value into the one in effect.
enum FormatModifierType : std::int32_t
{
    FormatModifier_None,
    FormatModifier_Replace,
    FormatModifier_Scale,
    FormatModifier_Add,
};

} // namespace vexal
