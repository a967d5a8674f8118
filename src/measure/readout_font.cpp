/*
 * Sets the font of a readout on the overlay and estimates the size of its text from screen metrics
 * in whole pixels, to centre it or to size a box around it.
 */
#include "measure/readout_font.h"

#include "framework/view/pen.h"

namespace vexal {
namespace {

constexpr double kScreenPixelsPerInch = 96;

double FontSizeOf(FormatProperties& format)
{
    return GetValue(format, &FormatProperties::GetFontsize);
}

/// In whole pixels, on a screen with `magnification` times the usual number of them.
Point ScreenExtent(StringView text, const String& face, double points, double magnification)
{
    const Font font{face, std::round(points * magnification * kScreenPixelsPerInch / kPointsPerInch)};
    return {std::round(Fonts().Width(font, text)), std::round(Fonts().Metrics(font).height)};
}

} // namespace

void SetReadoutFont(VexalOverlay& overlay, FormatProperties& format)
{
    const bool isBold = GetValue(format, &FormatProperties::GetBold) == VARIANT_TRUE;
    overlay.SetColor(TextColourOf(format));
    // The face is taken over from the overlay, so a caller that wants another must set it before.
    overlay.SetFont({overlay.GetFont().face, FontSizeOf(format), isBold ? FontStyle_Bold : 0});
}

Point CentredStart(Point anchor, StringView readout, const String& face, FormatProperties& format)
{
    // A readout 100 pixels wide starts half an inch left of the anchor.
    constexpr double kInchesPerPixel = 0.01;
    return {anchor.x - ScreenExtent(readout, face, FontSizeOf(format), 1).x * kInchesPerPixel * 0.5, anchor.y};
}

Point LabelBoxSize(StringView readout, FormatProperties& format)
{
    // Measured ten times as large, so that rounding to whole pixels matters less.
    constexpr double kMagnification = 10;
    return ScreenExtent(readout, String(kReadoutFace), FontSizeOf(format), kMagnification)
           / (kMagnification * kPointsPerInch);
}

} // namespace vexal
