#pragma once

#include "host/text/text_layout.h"
#include "platform/renderer/scene.h"

#include <optional>

namespace vexal::host {

/// The place and look of an editing window, in screen units.
struct WindowStyle
{
    Point topLeft;
    double width = 0;
    double height = 0;
    double minHeight = 0;
    double border = 0;
    TextAlignment alignment{-1, -1};
    ULONG fill = 0xFFFFFF00;
    bool noFill = true;
};

/// The characters from `begin` up to `end`; where they are equal, a caret.
struct TextRange
{
    std::size_t begin = 0;
    std::size_t end = 0;

    bool IsEmpty() const { return begin == end; }
};

/// Shows a text that is being edited, on the transient overlay and for as long as this lives. It stays where it was
/// opened on the page, however the reviewer zooms.
///
/// The frame, and the mark and the characters of each line, are segments of their own, one above the other in that
/// order. A paint draws again only what would look different: typing draws its line again from the piece typed into and
/// moves the rest of that line if it moves, and the lines below are moved or drawn again only when they move or break
/// otherwise. A piece is neighbouring sublines of one format, and holds a few hundred characters at most, so that
/// neither drawing one again nor moving a long line costs much.
class EditWindow
{
public:
    EditWindow(VexalScene& scene, const WindowStyle& style, const TextLayout& layout);
    EditWindow(const EditWindow&) = delete;
    EditWindow& operator=(const EditWindow&) = delete;
    ~EditWindow() { Erase(); }

    void Paint(TextRange selection);
    const WindowStyle& Style() const { return style_; }
    /// The caret's place in `text` that lies nearest to a pixel.
    std::size_t OffsetAt(DevicePoint pixel, StringView text) const;

private:
    struct FrameLook
    {
        Point corner;
        Point size;
        ULONG fill = 0;
        bool noFill = true;

        bool operator==(const FrameLook&) const = default;
    };
    /// The caret, or the part of the selection on a line; in pixels.
    struct Mark
    {
        bool isCaret = false;
        Point top;
        Point bottom;

        bool operator==(const Mark&) const = default;
    };
    /// Neighbouring sublines in one format, drawn as one text.
    struct Piece
    {
        std::size_t end = 0;       ///< behind its last subline
        std::size_t drawables = 0; ///< of the line, up to this piece
        double right = 0;          ///< where the next piece starts
    };
    struct PaintedLine
    {
        VexalSegment* mark = nullptr; ///< null while the line has none
        std::optional<Mark> markLook;
        VexalSegment* characters = nullptr;
        std::uint64_t serial = 0;
        Point corner;
        double ascent = 0;
        std::vector<std::uint64_t> sublines; ///< their serials
        std::vector<Piece> pieces;
    };

    /// The top left corner of each line.
    std::vector<Point> LineCorners() const;
    Point OnPage(Point pixel) const { return viewport_.topLeft + Point{pixel.x, -pixel.y} / viewport_.pixelsPerInch; }
    /// The drawing position of a line's mark, or with 1 of its characters: above the frame and the lines before.
    int PositionOf(std::size_t line, int part) const;

    void Erase();
    void EraseLine(PaintedLine& line);
    bool IsOnTop() const;
    FrameLook FrameNow() const;
    std::optional<Mark> MarkOn(const TextLine& line, Point corner, TextRange selection) const;
    void PaintFrame(const FrameLook& look);
    void PaintMark(std::size_t index, const std::optional<Mark>& mark);
    void PaintCharacters(std::size_t index, Point corner);
    static std::size_t KeptSublines(const PaintedLine& painted, const TextLine& line);
    static std::size_t KeptPieces(const PaintedLine& painted, const TextLine& line, std::size_t keptSublines);
    void MovePieces(PaintedLine& painted, const TextLine& line, Point& start);
    void PaintPieces(std::size_t index, Point& start);

    VexalOverlay& overlay_;
    Viewport viewport_;
    const WindowStyle& style_;
    const TextLayout& layout_;
    int frameIndex_ = -1; ///< the drawing position of the frame
    VexalSegment* frame_ = nullptr;
    FrameLook frameLook_;
    std::vector<PaintedLine> lines_;
};

/// The index of the line that a caret at `offset` stands on; there must be lines.
std::size_t LineAt(const TextLayout& layout, std::size_t offset);

} // namespace vexal::host
