#include "host/text/edit_window.h"

namespace vexal::host {
namespace {

constexpr Colour kFrameColour{128, 128, 128};
constexpr Colour kCaretColour{0, 0, 0};
constexpr Colour kSelectionColour{0, 120, 215, 80};

/// Where a stretch of `length` starts when it is aligned in the `room` from `start`, which it may overflow.
double Aligned(double start, double room, double length, int alignment)
{
    return start + (room - length) * (std::clamp(alignment, -1, 1) + 1) / 2;
}

} // namespace

std::size_t LineAt(const TextLayout& layout, std::size_t offset)
{
    const auto& lines = layout.Lines();
    const auto after =
        std::ranges::upper_bound(lines, offset, {}, [](const TextLine& line) { return line.span.begin; });
    return after - lines.begin() - 1;
}

EditWindow::EditWindow(VexalScene& scene, const WindowStyle& style, const TextLayout& layout)
    : overlay_(*scene.GetOverlay(kTransientOverlay)), viewport_(scene.viewport), style_(style), layout_(layout)
{}

std::vector<Point> EditWindow::LineCorners() const
{
    const Point inside = style_.topLeft + Point{style_.border, style_.border};
    double top = Aligned(inside.y, style_.height - 2 * style_.border, layout_.Height(), style_.alignment.vertical);
    int alignment = style_.alignment.horizontal;

    std::vector<Point> corners;
    for (const TextLine& line : layout_.Lines()) {
        if (line.alignment != kNoOwnAlignment)
            alignment = line.alignment;
        corners.push_back({Aligned(inside.x, style_.width - 2 * style_.border, line.width, alignment), top});
        top += line.GetLineHeight();
    }
    return corners;
}

std::size_t EditWindow::OffsetAt(DevicePoint pixel, StringView text) const
{
    const auto corners = LineCorners();
    std::size_t index = 0;
    while (index + 1 < corners.size() && corners[index + 1].y <= pixel.y)
        ++index;

    const LineSpan span = layout_.Lines()[index].span;
    std::size_t offset = span.begin;
    for (double left = corners[index].x; offset < span.end; offset = NextStop(text, offset)) {
        const double width = layout_.WidthBetween(offset, NextStop(text, offset));
        if (pixel.x < left + width / 2)
            break;
        left += width;
    }
    return offset;
}

void EditWindow::Erase()
{
    if (segment_)
        overlay_.DeleteSegment(std::exchange(segment_, nullptr));
}

void EditWindow::Paint(TextRange selection)
{
    Erase();
    segment_ = overlay_.CreateSegment();
    PaintFrame();
    const auto corners = LineCorners();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        if (!selection.IsEmpty() || index == LineAt(layout_, selection.begin))
            PaintSelection(layout_.Lines()[index], corners[index], selection);
        PaintLine(layout_.Lines()[index], corners[index]);
    }
    overlay_.CloseSegment();
}

/// The frame grows with the text.
void EditWindow::PaintFrame()
{
    const Point size{std::max(style_.width, layout_.Width() + 2 * style_.border),
                     std::max({style_.height, style_.minHeight, layout_.Height() + 2 * style_.border})};
    const Point corner{Aligned(style_.topLeft.x, style_.width, size.x, style_.alignment.horizontal),
                       Aligned(style_.topLeft.y, style_.height, size.y, style_.alignment.vertical)};
    if (!style_.noFill) {
        overlay_.SetColor(Colour::FromRgba(style_.fill));
        overlay_.AddInchFilledRectangle(OnPage(corner), OnPage(corner + size), 0);
    }
    overlay_.SetColor(kFrameColour);
    overlay_.AddInchRectangle(OnPage(corner), OnPage(corner + size), 0);
}

void EditWindow::PaintSelection(const TextLine& line, Point corner, TextRange selection)
{
    const auto leftOf = [&](std::size_t offset) {
        return corner.x + layout_.WidthBetween(line.span.begin, std::clamp(offset, line.span.begin, line.span.end));
    };
    const Point top{leftOf(selection.begin), corner.y};
    const Point bottom{leftOf(selection.end), corner.y + line.GetLineHeight()};
    overlay_.SetColor(selection.IsEmpty() ? kCaretColour : kSelectionColour);
    if (selection.IsEmpty())
        overlay_.AddInchLine(OnPage(top), OnPage(bottom));
    else if (top.x < bottom.x)
        overlay_.AddInchFilledRectangle(OnPage(top), OnPage(bottom), 0);
}

void EditWindow::PaintLine(const TextLine& line, Point corner)
{
    Point start = corner + Point{0, line.ascent};
    for (const TextSubline& subline : line.sublines) {
        overlay_.SetColor(Colour::FromRgba(subline.phrase->get_Color() | 0xFF));
        overlay_.SetFont(FontOf(*subline.phrase));
        if (!subline.text.empty())
            overlay_.AddInchText(OnPage(start), subline.text);
        start.x += subline.advance;
    }
}

} // namespace vexal::host
