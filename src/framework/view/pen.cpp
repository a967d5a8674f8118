/*
 * Reads colours, border, weight and dash pattern from a format set for drawing, and applies the
 * line settings to an overlay. The three colour readers share ColourOf and differ only in the
 * getter they pass. MakeTranslucent is the one function here that writes to the format set.
 */
#include "framework/view/pen.h"

namespace vexal {
namespace {

using ChannelGetter = HRESULT (FormatProperties::*)(ULONG*, ULONG*, ULONG*, ULONG*);

Colour ColourOf(FormatProperties& format, ChannelGetter getter)
{
    ULONG red = 0;
    ULONG green = 0;
    ULONG blue = 0;
    ULONG alpha = 0;
    (format.*getter)(&red, &green, &blue, &alpha);
    // Red takes the highest byte and alpha the lowest, so 255, 128, 0, 255 gives 0xFF8000FF. A
    // channel above 255 would spill into its neighbour.
    return Colour::FromRgba(red << 24 | green << 16 | blue << 8 | alpha);
}

} // namespace

Colour TextColourOf(FormatProperties& format)
{
    return ColourOf(format, &FormatProperties::GetTextColorRGBA);
}

Colour LineColourOf(FormatProperties& format)
{
    return ColourOf(format, &FormatProperties::GetLineColorRGBA);
}

Colour FillColourOf(FormatProperties& format)
{
    return ColourOf(format, &FormatProperties::GetFillColorRGBA);
}

std::optional<Colour> VisibleFillOf(FormatProperties& format)
{
    if (GetValue(format, &FormatProperties::GetNoFill) != VARIANT_FALSE)
        return std::nullopt;
    const Colour fill = FillColourOf(format);
    return fill.alpha > 0 ? std::optional(fill) : std::nullopt;
}

bool HasBorder(FormatProperties& format)
{
    return GetValue(format, &FormatProperties::GetNoBorder) == VARIANT_FALSE;
}

double LineWeightOf(FormatProperties& format)
{
    return GetValue(format, &FormatProperties::GetLineWeight);
}

void SetLineWeightAndPattern(VexalOverlay& overlay, FormatProperties& format)
{
    const double weight = LineWeightOf(format);
    overlay.SetLineInchWeight(weight / kPointsPerInch);
    // A pattern of 0 or less leaves the overlay's pattern settings as they were.
    if (const int pattern = GetValue(format, &FormatProperties::GetLinePattern); pattern > 0) {
        overlay.SetLinePatternType(pattern);
        // This must follow SetLineInchWeight, because the scale uses the weight read back from the
        // overlay.
        overlay.SetLinePatternScale(GetLinePatternScale(pattern - 1, weight, overlay.GetLineWeight()));
    }
}

double GetLinePatternScale(int patternKind, double weightInPoints, int rendererWeight)
{
    // Solid, dashed, dotted and dash-dot, each for weights below 0.75, 10 and 20 points and above.
    constexpr double kFactors[4][4] = {{1, 1, 1, 1}, {32, 22, 18, 12}, {8, 4, 2, 2}, {32, 22, 18, 12}};
    constexpr double kOtherPatterns = 22;

    // A weight on a limit belongs to the heavier column. A dashed line, kind 1, of 10 points takes
    // column 2 and factor 18, so a renderer weight of 3 gives 54.
    const int column = weightInPoints < 0.75 ? 0 : weightInPoints < 10 ? 1 : weightInPoints < 20 ? 2 : 3;
    return (patternKind >= 0 && patternKind < 4 ? kFactors[patternKind][column] : kOtherPatterns) * rendererWeight;
}

Colour MakeTranslucent(FormatProperties& format, FormatPropertyType type, Colour colour)
{
    // Only a fully opaque colour is changed, so once the property holds the new colour, later
    // calls with it write nothing.
    if (colour.alpha != 255)
        return colour;
    colour.alpha = 127;
    // The caller gets the translucent colour even when the set has no such property to update.
    if (FormatProperty* property = FindProperty(format, type))
        property->SetValue(Variant(colour.Rgba()));
    return colour;
}

} // namespace vexal
