/*
 * Carries a text between its frame, in page inches, and the wrapper that breaks it into lines, in
 * screen units. FitWrapperToFrame writes the window, zoom and border; GrowWindowToText starts from
 * the same pixel box and widens or heightens the window where the laid out text needs more.
 * DrawLines goes the other way and turns the wrapper's lengths back into inches with the overlay's
 * inverse scale, so the overlay must be at the zoom that the wrapper was fitted for.
 */
#include "text/text_layout.h"

#include "framework/view/pen.h"

namespace vexal {
namespace {

/// Where a stretch of `length` starts between two edges when it is aligned to the low one (-1), to neither, or to the
/// high one (1).
double Aligned(double low, double high, double length, int alignment, double inset)
{
    // Halved first: the edges of a huge box may be farther apart than a double holds.
    if (alignment == 0)
        return Held(low / 2 + high / 2 - length / 2);
    // The inset counts only at the edge that is aligned to. With edges 0 and 10, a length of 4 and
    // an inset of 0.5, the start is 0.5 for -1, 3 for 0 and 5.5 for 1.
    return Held(alignment > 0 ? high - inset - length : low + inset);
}

/// The new start of the pixels from `low` to `high` when they grow to `length`.
double GrownFrom(double low, double high, double length, int alignment)
{
    // Pixels 10 to 19 that grow to 16 start at 10 - 8 + 5 = 7, three pixels further out on either
    // side.
    if (alignment == 0)
        return low - length / 2 + std::trunc((high - low + 1) / 2);
    return alignment > 0 ? high - length : low;
}

void DrawLine(const ITextLine& line, Point start, VexalOverlay& overlay)
{
    for (int index = 0; index < line.GetSublineCount(); ++index) {
        const ITextSubline& subline = line.GetSubline(index);
        Colour colour = Colour::FromRgba(subline.get_Phrase().get_Color());
        colour.alpha = 255;
        overlay.SetColor(colour);
        overlay.SetFont(FontOf(subline.get_Phrase()));
        // An empty subline draws nothing, but its advance still moves what follows.
        if (!subline.GetSublineString().empty())
            overlay.AddInchText(start, subline.GetSublineString());
        start.x += subline.GetAdvance() * overlay.ScreenToInchScale();
    }
}

} // namespace

ScreenBox OnScreen(const TextBox& box, const VexalOverlay& overlay)
{
    const DevicePoint first = overlay.InchToScreenSpace(box.TopLeft());
    const DevicePoint last = overlay.InchToScreenSpace(box.BottomRight());
    return {1.0 * first.x, 1.0 * first.y, 1.0 * last.x, 1.0 * last.y};
}

void FitWrapperToFrame(ITextWrapper& wrapper, const TextFrame& frame, const VexalOverlay& overlay)
{
    const ScreenBox window = OnScreen(frame.box, overlay);
    wrapper.put_X(window.left);
    wrapper.put_Y(window.top);
    wrapper.put_Width(window.Width());
    wrapper.put_Height(window.Height());
    // Measured as a box at the same corner, so that it is rounded as the height is: a minimum
    // equal to the frame's height gives the same count of pixels.
    wrapper.put_MinHeight(OnScreen({frame.box.x, frame.box.y, frame.box.width, frame.minHeight}, overlay).Height());

    const double scale = overlay.InchToScreenScale();
    wrapper.put_Zoom(scale / kPointsPerInch);
    // The pad covers both sides, so each border takes half: 0.1 in at 100 units an inch gives 5.
    wrapper.put_BorderThickness(frame.pad * scale / 2);
    wrapper.put_ObjectWidth(frame.box.width * scale);
}

void GrowWindowToText(ITextWrapper& wrapper, const TextFrame& frame, const VexalOverlay& overlay)
{
    const ScreenBox window = OnScreen(frame.box, overlay);
    const double pad = frame.pad * overlay.InchToScreenScale();
    // The window counts whole pixels, so a fraction alone does not grow it: 40.7 fits a height of
    // 40, 41 does not.
    if (const double height = wrapper.GetTextHeight() + pad; std::trunc(height) > window.Height()) {
        wrapper.put_Y(GrownFrom(window.top, window.bottom, height, frame.alignment.vertical));
        wrapper.put_Height(height);
    }
    if (const double width = wrapper.GetLongestWidth() + pad;
        !wrapper.get_WidthLocked() && std::trunc(width) > window.Width()) {
        wrapper.put_X(GrownFrom(window.left, window.right, width, frame.alignment.horizontal));
        wrapper.put_Width(width);
    }
}

void DrawLines(ITextWrapper& wrapper, const TextFrame& frame, VexalOverlay& overlay)
{
    const double inches = overlay.ScreenToInchScale();
    const Extent box = Extent::Of(frame.box.Corners());
    // Page y grows upwards while the vertical alignment counts from the top, hence the minus sign
    // below. In a box from y 4 to 6 with a pad of 0.2, text aligned to the top (-1) starts at 6 -
    // 0.1 = 5.9.
    const double height = wrapper.GetTextHeight() * inches;
    // Text aligned to the bottom keeps inside the pad, as text aligned to the top does.
    double top = Aligned(box.min.y, box.max.y, height, -frame.alignment.vertical, frame.pad / 2) + height;

    // A line's own alignment stays in force for the lines below it.
    int alignment = frame.alignment.horizontal;
    for (int index = 0; index < wrapper.GetLineCount(); ++index) {
        const ITextLine& line = wrapper.GetLine(index);
        if (line.GetHorizontalAlignment() != kNoOwnAlignment)
            alignment = line.GetHorizontalAlignment();
        // `top` is now the lower edge of this line, from which its baseline is measured upwards,
        // and the upper edge of the next.
        top -= line.GetLineHeight() * inches;
        const double left = Aligned(box.min.x, box.max.x, line.GetLineWidth() * inches, alignment, frame.pad / 2);
        DrawLine(line, {left, top + line.GetBaselineHeight() * inches}, overlay);
    }
}

double LayoutScaleOf(ITextWrapper& wrapper, const VexalOverlay& overlay)
{
    const auto scaled = Query<ITextWrapper2>(&wrapper);
    if (!scaled)
        return 1;
    return scaled->get_ScreenScale() > 0 ? scaled->get_ScreenScale() : overlay.InchToScreenScale();
}

bool IsOnBorder(Point pixel, const TextFrame& frame, const VexalOverlay& overlay)
{
    const ScreenBox box = OnScreen(frame.box, overlay);
    // The same half pad that FitWrapperToFrame gives as the border. With a left edge of 100 and a
    // band of 5, pixel 104 is on the border and 105 is not.
    const double band = frame.pad * overlay.InchToScreenScale() / 2;
    return pixel.x < box.left + band || pixel.x > box.right - band || pixel.y < box.top + band
           || pixel.y > box.bottom - band;
}

TextBox AutosizedBoxOf(IText2D& text, ITextWrapper& wrapper)
{
    // Filled beforehand because the result of the call is not looked at. The text must also be an
    // IText2DModify.
    TextBox box = TextBoxOf(text);
    Query<IText2DModify>(&text)->CalculateAutosizeValues(&wrapper, &box.x, &box.y, &box.width, &box.height);
    return box;
}

} // namespace vexal
