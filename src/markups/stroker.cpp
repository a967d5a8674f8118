/*
 * Turns a list of points into overlay calls that draw a cloud. The entry function drops unusable
 * input, resets the line style, thins the points and picks a dot, an ellipse, a scalloped outline
 * or a plain polyline. The outline draws in three passes that share one trim length per vertex:
 * arcs over short sides, corners between long sides, then scallops in what is left. The first two
 * passes write the trims that the last one reads, so the order matters.
 */
#include "markups/stroker.h"

#include "framework/model/point_list.h"
#include "markups/cloud_geometry.h"
#include "platform/geometry/extent.h"
#include "platform/renderer/overlay.h"

namespace vexal {
namespace {

constexpr double kRingGap = 0.01;
constexpr double kSmallRing = kShortSide * 1.7;
// Floor for either semi-axis, so that a ring without width or height still shows; it takes effect
// for a box side below about 0.195.
constexpr double kLeastSemiAxis = 0.137795;
/// Beyond these a run is drawn straight: no sheet is that large, and a damaged file must not fill the memory.
constexpr double kMostScallopsInRun = 10'000;
constexpr double kMostScallopsInCloud = 100'000;

/// The sides between thinned points, and how much of them the arcs at their ends take up.
class Outline
{
public:
    Outline(VexalOverlay& overlay, std::vector<Point> vertices, bool isRing)
        : overlay_(overlay), vertices_(std::move(vertices)), trims_(vertices_.size(), kCloudCornerRadius),
          sides_(vertices_.size() - 1), isRing_(isRing)
    {
        if (isRing_)
            return;
        // An open line has no corner at its ends, so nothing is trimmed there. A short first or
        // last side gets a zero at its inner vertex too, which keeps it from being bridged.
        trims_.front() = trims_.back() = 0;
        if (IsShort(0))
            trims_[1] = 0;
        if (IsShort(sides_ - 1))
            trims_[sides_ - 1] = 0;
    }

    bool HasLongSide() const
    {
        for (std::size_t side = 0; side < sides_; ++side)
            if (!IsShort(side))
                return true;
        return false;
    }

    void Draw()
    {
        for (std::size_t side = 0; side < sides_; ++side)
            if (IsBridged(side))
                AddCloudArc(side);
        for (std::size_t side = 0; side < (isRing_ ? sides_ : sides_ - 1); ++side)
            if (!IsShort(side) && !IsShort(Next(side)))
                AddCorner(side);
        for (std::size_t side = 0; side < sides_; ++side)
            if (!IsBridged(side))
                AddCloudScallops(side);
    }

private:
    Point Side(std::size_t side) const { return vertices_[side + 1] - vertices_[side]; }
    double Direction(std::size_t side) const { return DirectionOf(Side(side)); }
    std::size_t Next(std::size_t side) const { return (side + 1) % sides_; }
    bool IsShort(std::size_t side) const { return Length(Side(side)) < kShortSide; }
    bool IsBridged(std::size_t side) const { return IsShort(side) && trims_[side] != 0 && trims_[side + 1] != 0; }

    /// In a ring the first vertex is also the last.
    void Trim(std::size_t vertex, double length)
    {
        trims_[vertex] = length;
        // Vertex 0 and vertex sides_ are the same corner of a ring, so both entries change
        // together: with 4 sides, trimming vertex 4 also trims vertex 0.
        if (isRing_ && vertex % sides_ == 0)
            trims_.front() = trims_.back() = length;
    }

    void Add(const Arc& arc) { overlay_.AddInchArc(arc.centre, arc.radius, arc.start, arc.end, arc.rotation); }

    void AddCloudArc(std::size_t side)
    {
        const Bridge bridge = ShortSideBridge(Direction((side + sides_ - 1) % sides_), vertices_[side],
                                              vertices_[side + 1], Direction(Next(side)));
        Add(bridge.arc);
        Trim(side, bridge.trimBefore);
        Trim(side + 1, bridge.trimAfter);
    }

    /// The corner at the end of `side`.
    void AddCorner(std::size_t side)
    {
        const Bridge bridge = CornerBridge(vertices_[side + 1], Direction(side), Direction(Next(side)));
        Add(bridge.arc);
        Trim(side + 1, bridge.trimAfter);
    }

    void AddCloudScallops(std::size_t side)
    {
        const Point ahead{std::cos(Direction(side)), std::sin(Direction(side))};
        const Point from = vertices_[side] + ahead * trims_[side];
        const Point to = vertices_[side + 1] - ahead * trims_[side + 1];
        const double count = ScallopCount(from, to);
        // The negated comparison also sends a count that is not a number to the straight line. The
        // allowance is shared by the whole outline: ten runs of 10,000 use it up, and later runs
        // are drawn straight.
        if (count == 0 || !(count <= std::min(kMostScallopsInRun, scallopsLeft_))) {
            overlay_.AddInchLine(from, to);
            return;
        }
        scallopsLeft_ -= count;
        for (const Arc& arc : Scallops(from, to))
            Add(arc);
    }

    VexalOverlay& overlay_;
    std::vector<Point> vertices_;
    std::vector<double> trims_;
    std::size_t sides_;
    bool isRing_;
    double scallopsLeft_ = kMostScallopsInCloud;
};

/// Through the corners of the ring's box.
void AddEllipseAround(VexalOverlay& overlay, const Extent& ring)
{
    const auto semiAxis = [](double size) { return std::max(size / std::numbers::sqrt2, kLeastSemiAxis); };
    overlay.AddInchEllipse(ring.Centre(), semiAxis(ring.Width()), semiAxis(ring.Height()), 0, 360, 0);
}

} // namespace

bool IsCloudRing(std::span<const Point> points)
{
    return IsClosed(points, kRingGap);
}

void StrokePointList(VexalOverlay& overlay, std::span<const Point> points)
{
    const Extent extent = Extent::Of(points);
    // Two finite points can still span more than a double holds, such as -1e308 and 1e308, so the
    // size is tested as well.
    if (points.empty() || !std::ranges::all_of(points, IsFinite) || !IsFinite(extent.max - extent.min))
        return;
    overlay.SetLinePatternType(1);
    overlay.SetArrowStyles(0, 0);

    const bool isRing = IsCloudRing(points);
    std::vector<Point> vertices = Thinned(points, isRing);
    if (vertices.size() == 1) {
        overlay.AddInchLine(vertices.front(), vertices.front());
    } else if (isRing && (vertices.size() == 2 || (extent.Width() < kSmallRing && extent.Height() < kSmallRing))) {
        AddEllipseAround(overlay, extent);
    } else if (Outline outline(overlay, std::move(vertices), isRing); isRing || outline.HasLongSide()) {
        outline.Draw();
    } else {
        // An open line with short sides only. The vertices have been moved into the outline by
        // now, so the caller's points are drawn instead.
        overlay.AddInchPolyline(points);
    }
}

} // namespace vexal
