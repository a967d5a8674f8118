#pragma once

#include "platform/com/com_ptr.h"
#include "platform/geometry/point.h"
#include "platform/renderer/colour.h"

#include <span>
#include <vector>

namespace vexal {

class VexalOverlay;
class VexalScene;

namespace DL {
class Drawable;
}

/// A pixel of the display: x to the right, y downwards.
struct DevicePoint
{
    int x = 0;
    int y = 0;
};

/// The colours that a run of drawables shares. It lives as long as their segment.
class QMX_HT_Rendition
{
public:
    /// While on, the drawables show in `colour` instead of their own.
    void setHighlightColor(Colour colour, bool on);
};

/// The drawables of one view, kept and removed together. It belongs to its overlay.
class VexalSegment
{
public:
    VexalOverlay& Overlay() const;
};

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
class VexalOverlay
{
public:
    VexalScene& Scene() const;
    ISegmentMaster2& GetSegmentMaster();

    /// Opens a segment on top of the others.
    VexalSegment* CreateSegment();
    void CloseSegment();
    void DeleteSegment(VexalSegment* segment);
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

    /// Adds a halo of `colour` along one drawable.
    void HighlightDrawable(const DL::Drawable* drawable, Colour colour);
    /// Adds one patch of `colour` over the box around all the drawables.
    void HighlightDrawableBound(std::span<const DL::Drawable* const> drawables, Colour colour);

    /// Pixels an inch at the current zoom, and its inverse.
    double InchToScreenScale() const;
    double ScreenToInchScale() const;
    DevicePoint InchToScreenSpace(Point point) const;
};

} // namespace vexal
