#pragma once

#include "platform/renderer/segment.h"
#include "platform/renderer/viewport.h"

#include <map>

namespace vexal {

class VexalDrawList;
class VexalScene;

/// Keeps an overlay's segments in drawing order.
class ISegmentMaster2
{
public:
    /// Opens a segment at the drawing position `index`. -1 means on top, and the real position is written back.
    virtual VexalSegment* CreateSegmentAt(int& index) = 0;
    virtual void RemoveSegment(VexalSegment* segment) = 0;

protected:
    ~ISegmentMaster2() = default;
};

/// One layer of a scene. Drawing calls take page inches and degrees and go into the open segment.
class VexalOverlay final : private ISegmentMaster2
{
public:
    using Segments = std::map<DrawingOrder, VexalSegment>;

    /// Scene units an inch.
    static constexpr double inchToSheetFactor = 1200;

    explicit VexalOverlay(VexalScene& scene) : scene_(scene) {}
    VexalOverlay(const VexalOverlay&) = delete;
    VexalOverlay& operator=(const VexalOverlay&) = delete;

    VexalScene& Scene() const { return scene_; }
    ISegmentMaster2& GetSegmentMaster() { return *this; }
    /// From the bottom up.
    const Segments& AllSegments() const { return segments_; }
    /// Removes every segment.
    void Clear();

    /// Opens a segment on top of the others.
    VexalSegment* CreateSegment();
    /// Opens a segment again to draw on behind its first `count` drawables, which stay where they are in the drawing
    /// order; the rest go. What follows starts from the pen and font that a new segment starts with.
    void ReopenSegment(VexalSegment* segment, std::size_t count);
    void CloseSegment();
    void DeleteSegment(VexalSegment* segment);
    /// Gives a drawable of a segment other numbers, as many as it had, as if it had been drawn with them: so a text
    /// moves without being drawn again. The segment is to be invalidated afterwards.
    void ReplaceNumbers(VexalSegment* segment, std::size_t drawable, std::span<const double> numbers);
    /// Tells the display that the segment looks different although its drawables are the same.
    void InvalidateSegment(const VexalSegment* segment);

    /// What a pick of the segment answers. The segment holds a reference until it goes.
    void SetSegmentCookie(VexalSegment* segment, ComPtr<IUnknown> cookie);
    void SetSegmentIdentifier(VexalSegment* segment, int identifier);
    /// The drawables of a segment of any overlay, in drawing order.
    std::vector<const DL::Drawable*> QuerySegmentDrawables(const VexalSegment* segment) const;

    /// Turns what follows in this segment counter-clockwise about `centre`, in place of any earlier turn.
    void SetMatrixInchRotateAround(double degrees, Point centre);
    /// The colour of lines and text, and of fills until `setFillColor`.
    void SetColor(Colour colour);
    void setFillColor(Colour colour);
    /// The rendition of the drawables that follow, up to the next change of colour.
    QMX_HT_Rendition* _rendition();

    void SetLineInchWeight(double inches);
    /// The line weight in whole scene units, the measure of `SetLinePatternScale`.
    int GetLineWeight() const;
    void SetLinePatternType(int pattern);
    void SetLinePatternScale(double scale);
    void SetArrowStyles(int start, int end);

    void AddInchLine(Point from, Point to);
    void AddInchPolyline(std::span<const Point> points);
    void AddInchPolygon(std::span<const Point> points);
    void AddInchRectangle(Point corner, Point opposite, double cornerRadius);
    void AddInchFilledRectangle(Point corner, Point opposite, double cornerRadius);
    void AddInchCircle(Point centre, double radius);
    void AddInchFilledCircle(Point centre, double radius);
    /// Counter-clockwise from `rotation + start` to `rotation + end`; nothing when they are equal.
    void AddInchArc(Point centre, double radius, double start, double end, double rotation);
    /// As an arc, but whole when `start` equals `end`.
    void AddInchEllipse(Point centre, double majorRadius, double minorRadius, double start, double end,
                        double rotation);
    void AddInchFilledEllipse(Point centre, double majorRadius, double minorRadius, double start, double end,
                              double rotation);

    /// The font of the text that follows. Every segment starts with the default one, so that no markup
    /// looks different for what was drawn before it.
    void SetFont(const Font& font);
    void SetFontName(StringView face);
    const Font& GetFont() const { return *font_; }
    /// In pixels at the current zoom, one for each UTF-16 unit.
    std::vector<double> GetCharWidths(StringView text) const;
    /// `start` is the left end of the baseline.
    void AddInchText(Point start, StringView text);

    /// Copies a symbol into the segment; `toScene` maps its coordinates to scene units.
    void AddTransformedDrawables(const Transform& toScene, const VexalDrawList& symbol);
    /// A mark of the user interface, whose size is in pixels.
    void AddMarker(DrawOp marker, Point at, int style);

    /// Adds a halo of `colour` along one drawable.
    void HighlightDrawable(const DL::Drawable* drawable, Colour colour);
    /// Adds one patch of `colour` over the box around all the drawables.
    void HighlightDrawableBound(std::span<const DL::Drawable* const> drawables, Colour colour);

    /// False for a sheet whose paper is measured in millimetres.
    bool GetPaperUnitInches() const;
    /// Pixels an inch at the current zoom, and its inverse.
    double InchToScreenScale() const;
    double ScreenToInchScale() const;
    DevicePoint InchToScreenSpace(Point point) const;

private:
    VexalSegment* CreateSegmentAt(int& index) override;
    void RemoveSegment(VexalSegment* segment) override { DeleteSegment(segment); }

    /// The pen, for changing: the next drawable no longer shares that of the last.
    Pen& ChangedPen();
    void Add(DrawOp op, std::span<const double> numbers, StringView text = {});
    void Add(DrawOp op, std::initializer_list<double> numbers) { Add(op, std::span(numbers)); }
    void AddPoints(DrawOp op, std::span<const Point> points);
    void AddCopy(const DL::Drawable& drawable, const Pen& pen);

    VexalScene& scene_;
    Segments segments_;
    DrawingOrder top_;
    VexalSegment* open_ = nullptr;
    Pen pen_;
    bool penChanged_ = true;
    const std::shared_ptr<const Font> defaultFont_ = std::make_shared<Font>();
    std::shared_ptr<const Font> font_ = defaultFont_;
};

} // namespace vexal
