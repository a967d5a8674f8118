#pragma once

#include "host/text/text_layout.h"
#include "platform/renderer/scene.h"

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
    /// The top left corner of each line.
    std::vector<Point> LineCorners() const;
    Point OnPage(Point pixel) const { return viewport_.topLeft + Point{pixel.x, -pixel.y} / viewport_.pixelsPerInch; }

    void Erase();
    void PaintFrame();
    void PaintSelection(const TextLine& line, Point corner, TextRange selection);
    void PaintLine(const TextLine& line, Point corner);

    VexalOverlay& overlay_;
    Viewport viewport_;
    const WindowStyle& style_;
    const TextLayout& layout_;
    VexalSegment* segment_ = nullptr;
};

/// The index of the line that a caret at `offset` stands on; there must be lines.
std::size_t LineAt(const TextLayout& layout, std::size_t offset);

} // namespace vexal::host
