#include "host/text/edit_window.h"

#include <array>
#include <bit>
#include <limits>

namespace vexal::host {
namespace {

constexpr Colour kFrameColour{128, 128, 128};
constexpr Colour kCaretColour{0, 0, 0};
constexpr Colour kSelectionColour{0, 120, 215, 80};

/// In UTF-16 units.
constexpr std::size_t kLongestPiece = 512;

/// Whether a subline may go on a piece of `text` in the format of `phrase`: not where a character would be made of
/// halves of both, which they show apart.
bool Joins(StringView text, const TextSubline& subline, ITextPhrase& phrase)
{
    const StringView more = subline.text;
    const bool pairs =
        !text.empty() && !more.empty() && (text.back() & 0xFC00) == 0xD800 && (more.front() & 0xFC00) == 0xDC00;
    return !pairs && text.size() + more.size() <= kLongestPiece && subline.phrase->PhraseFormatSame(phrase);
}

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
        if (line.measures.alignment != kNoOwnAlignment)
            alignment = line.measures.alignment;
        corners.push_back({Aligned(inside.x, style_.width - 2 * style_.border, line.measures.width, alignment), top});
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
    while (!lines_.empty()) {
        EraseLine(lines_.back());
        lines_.pop_back();
    }
    if (frame_)
        overlay_.DeleteSegment(std::exchange(frame_, nullptr));
    frameIndex_ = -1;
}

void EditWindow::EraseLine(PaintedLine& line)
{
    for (VexalSegment* segment : {line.mark, line.characters})
        if (segment)
            overlay_.DeleteSegment(segment);
    line = {};
}

/// Whether the characters of the last line, or else the frame, are still the topmost segment of the overlay.
bool EditWindow::IsOnTop() const
{
    const VexalSegment* top = !lines_.empty() ? lines_.back().characters : frame_;
    const auto& all = overlay_.AllSegments();
    return !top || (!all.empty() && &all.rbegin()->second == top);
}

int EditWindow::PositionOf(std::size_t line, int part) const
{
    const auto above = std::min<std::size_t>(2 * line + 1 + part, std::numeric_limits<int>::max() - frameIndex_);
    return frameIndex_ + static_cast<int>(above);
}

/// A window that something else has been drawn over since is painted anew on top, as a window is when it opens.
void EditWindow::Paint(TextRange selection)
{
    if (!IsOnTop())
        Erase();
    if (const FrameLook look = FrameNow(); !frame_ || frameLook_ != look)
        PaintFrame(look);

    const auto& lines = layout_.Lines();
    while (lines_.size() > lines.size()) {
        EraseLine(lines_.back());
        lines_.pop_back();
    }
    lines_.resize(lines.size());
    const auto corners = LineCorners();
    const std::size_t firstMarked = LineAt(layout_, selection.begin);
    const std::size_t lastMarked = LineAt(layout_, selection.end);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const bool isMarked = index >= firstMarked && index <= lastMarked;
        if (const auto mark = isMarked ? MarkOn(lines[index], corners[index], selection) : std::nullopt;
            mark != lines_[index].markLook)
            PaintMark(index, mark);
        if (lines_[index].serial != lines[index].serial || lines_[index].corner != corners[index]
            || lines_[index].ascent != lines[index].measures.ascent)
            PaintCharacters(index, corners[index]);
    }
}

/// The frame grows with the text.
EditWindow::FrameLook EditWindow::FrameNow() const
{
    const Point size{std::max(style_.width, layout_.Width() + 2 * style_.border),
                     std::max({style_.height, style_.minHeight, layout_.Height() + 2 * style_.border})};
    const Point corner{Aligned(style_.topLeft.x, style_.width, size.x, style_.alignment.horizontal),
                       Aligned(style_.topLeft.y, style_.height, size.y, style_.alignment.vertical)};
    return {corner, size, style_.fill, style_.noFill};
}

void EditWindow::PaintFrame(const FrameLook& look)
{
    if (frame_)
        overlay_.DeleteSegment(frame_);
    frame_ = overlay_.GetSegmentMaster().CreateSegmentAt(frameIndex_);
    frameLook_ = look;
    if (!look.noFill) {
        overlay_.SetColor(Colour::FromRgba(look.fill));
        overlay_.AddInchFilledRectangle(OnPage(look.corner), OnPage(look.corner + look.size), 0);
    }
    overlay_.SetColor(kFrameColour);
    overlay_.AddInchRectangle(OnPage(look.corner), OnPage(look.corner + look.size), 0);
    overlay_.CloseSegment();
}

/// The caret on its line, or the part of the selection on this one; none where the selection leaves nothing to draw.
std::optional<EditWindow::Mark> EditWindow::MarkOn(const TextLine& line, Point corner, TextRange selection) const
{
    const auto leftOf = [&](std::size_t offset) {
        return corner.x + layout_.WidthBefore(line, std::clamp(offset, line.span.begin, line.span.end));
    };
    const Mark mark{selection.IsEmpty(),
                    {leftOf(selection.begin), corner.y},
                    {leftOf(selection.end), corner.y + line.GetLineHeight()}};
    if (!mark.isCaret && !(mark.top.x < mark.bottom.x))
        return std::nullopt;
    return mark;
}

/// The mark lies beneath the characters of its line.
void EditWindow::PaintMark(std::size_t index, const std::optional<Mark>& mark)
{
    PaintedLine& painted = lines_[index];
    painted.markLook = mark;
    if (painted.mark)
        overlay_.DeleteSegment(std::exchange(painted.mark, nullptr));
    if (!mark)
        return;
    int position = PositionOf(index, 0);
    painted.mark = overlay_.GetSegmentMaster().CreateSegmentAt(position);
    overlay_.SetColor(mark->isCaret ? kCaretColour : kSelectionColour);
    if (mark->isCaret)
        overlay_.AddInchLine(OnPage(mark->top), OnPage(mark->bottom));
    else
        overlay_.AddInchFilledRectangle(OnPage(mark->top), OnPage(mark->bottom), 0);
    overlay_.CloseSegment();
}

/// A layout keeps the sublines before a change and makes those behind it anew, whose serials are higher than any
/// that it made before: so those that were painted and are still laid out come first, and are found by halving.
std::size_t EditWindow::KeptSublines(const PaintedLine& painted, const TextLine& line)
{
    const std::size_t both = std::min(painted.sublines.size(), line.sublines.size());
    std::size_t kept = 0;
    for (std::size_t step = std::bit_floor(both); step > 0; step /= 2)
        if (kept + step <= both && painted.sublines[kept + step - 1] == line.sublines[kept + step - 1].serial)
            kept += step;
    return kept;
}

/// A piece stays when it and the subline that ended it stay, or it ends the line.
std::size_t EditWindow::KeptPieces(const PaintedLine& painted, const TextLine& line, std::size_t keptSublines)
{
    std::size_t kept = 0;
    while (kept < painted.pieces.size()
           && (painted.pieces[kept].end < keptSublines
               || (painted.pieces[kept].end == keptSublines && keptSublines == line.sublines.size())))
        ++kept;
    return kept;
}

/// The pieces that were painted and are still laid out stay, moved if their line has moved, and the line goes on
/// behind them.
void EditWindow::PaintCharacters(std::size_t index, Point corner)
{
    const TextLine& line = layout_.Lines()[index];
    PaintedLine& painted = lines_[index];
    const std::size_t keptSublines = painted.characters ? KeptSublines(painted, line) : 0;
    painted.pieces.resize(KeptPieces(painted, line, keptSublines));
    const bool moves = painted.corner != corner || painted.ascent != line.measures.ascent;
    painted.serial = line.serial;
    painted.corner = corner;
    painted.ascent = line.measures.ascent;
    painted.sublines.resize(line.sublines.size());
    for (std::size_t at = keptSublines; at < line.sublines.size(); ++at)
        painted.sublines[at] = line.sublines[at].serial;

    Point start = corner + Point{0, line.measures.ascent};
    if (moves)
        MovePieces(painted, line, start);
    else if (!painted.pieces.empty())
        start.x = painted.pieces.back().right;
    PaintPieces(index, start);
}

/// Each piece is placed as it would be if it were drawn again: from the corner, behind the advances before it.
void EditWindow::MovePieces(PaintedLine& painted, const TextLine& line, Point& start)
{
    std::size_t subline = 0;
    std::size_t drawables = 0;
    for (Piece& piece : painted.pieces) {
        if (piece.drawables > drawables) {
            const Point onPage = OnPage(start);
            overlay_.ReplaceNumbers(painted.characters, drawables, std::array{onPage.x, onPage.y});
        }
        for (; subline < piece.end; ++subline)
            start.x += line.sublines[subline].advance;
        piece.right = start.x;
        drawables = piece.drawables;
    }
}

void EditWindow::PaintPieces(std::size_t index, Point& start)
{
    const TextLine& line = layout_.Lines()[index];
    PaintedLine& painted = lines_[index];
    const std::size_t drawables = painted.pieces.empty() ? 0 : painted.pieces.back().drawables;
    if (painted.characters) {
        overlay_.ReopenSegment(painted.characters, drawables);
    } else {
        int position = PositionOf(index, 1);
        painted.characters = overlay_.GetSegmentMaster().CreateSegmentAt(position);
    }

    for (std::size_t subline = painted.pieces.empty() ? 0 : painted.pieces.back().end;
         subline < line.sublines.size();) {
        ITextPhrase& phrase = *line.sublines[subline].phrase;
        String text = line.sublines[subline].text;
        const Point left = start;
        start.x += line.sublines[subline].advance;
        while (++subline < line.sublines.size() && Joins(text, line.sublines[subline], phrase)) {
            text += line.sublines[subline].text;
            start.x += line.sublines[subline].advance;
        }
        overlay_.SetColor(Colour::FromRgba(phrase.get_Color() | 0xFF));
        overlay_.SetFont(FontOf(phrase));
        if (!text.empty())
            overlay_.AddInchText(OnPage(left), text);
        painted.pieces.push_back({subline, painted.characters->Drawables().size(), start.x});
    }
    overlay_.CloseSegment();
}

} // namespace vexal::host
