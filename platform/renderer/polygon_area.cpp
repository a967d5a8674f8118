#include "platform/renderer/polygon_area.h"

#include "platform/geometry/extent.h"

#include <vector>

namespace vexal {
namespace {

/// Edges nearer to each other than this many inches touch.
constexpr double kTouching = 1e-9;

struct Edge
{
    Point low;
    Point high;
    int direction = 0; ///< 1 where the ring runs upwards, else -1

    double XAt(double y) const { return low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y)); }
};

/// All but the level ones, the one that starts lowest last.
std::vector<Edge> EdgesOf(std::span<const Point> ring)
{
    std::vector<Edge> edges;
    Point from = ring.back();
    for (const Point to : ring) {
        if (from.y != to.y)
            edges.push_back(from.y < to.y ? Edge{from, to, 1} : Edge{to, from, -1});
        from = to;
    }
    std::ranges::sort(edges, std::greater(), [](const Edge& edge) { return edge.low.y; });
    return edges;
}

/// Goes up a ring in level bands that have no vertex inside them, so that its inside falls into trapezoids.
class Sweep
{
public:
    explicit Sweep(std::span<const Point> ring) : waiting_(EdgesOf(ring)), labelPoint_(Extent::Of(ring).Centre()) {}

    /// False when the band shows that the ring crosses itself.
    bool Visit(double bottom, double top)
    {
        EnterBand(bottom, top);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < active_.size(); ++i) {
            const Edge& left = active_[i];
            const Edge& right = active_[i + 1];
            const double below = right.XAt(bottom) - left.XAt(bottom);
            const double above = right.XAt(top) - left.XAt(top);
            if (std::min(below, above) < -kTouching)
                return false;

            winding += left.direction;
            if (winding == 0 || std::max(below, above) <= kTouching)
                continue;
            if (std::abs(winding) > 1 || winding == -sense_)
                return false;
            sense_ = winding;
            if (const double size = (below + above) * (top - bottom); size > largest_) {
                const double y = (bottom + top) / 2;
                largest_ = size;
                labelPoint_ = {(left.XAt(y) + right.XAt(y)) / 2, y};
            }
        }
        return true;
    }

    /// The middle of the largest trapezoid so far.
    Point LabelPoint() const { return labelPoint_; }

private:
    void EnterBand(double bottom, double top)
    {
        for (; !waiting_.empty() && waiting_.back().low.y <= bottom; waiting_.pop_back())
            active_.push_back(waiting_.back());
        std::erase_if(active_, [&](const Edge& edge) { return edge.high.y <= bottom; });
        std::ranges::sort(active_, {}, [&](const Edge& edge) { return edge.XAt((bottom + top) / 2); });
    }

    std::vector<Edge> waiting_;
    std::vector<Edge> active_; ///< those that run through the band, from the left
    int sense_ = 0;            ///< the winding number of the inside, once some has been seen
    double largest_ = 0;
    Point labelPoint_;
};

double EnclosedArea(std::span<const Point> ring)
{
    double twice = 0;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        twice += Cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return std::abs(twice) / 2;
}

} // namespace

std::optional<PolygonArea> MeasureDoublePolygonArea(std::span<const Point> ring)
{
    if (ring.empty() || !std::ranges::all_of(ring, [](Point vertex) { return std::isfinite(Length(vertex)); }))
        return std::nullopt;

    std::vector<double> levels;
    for (const Point vertex : ring)
        levels.push_back(vertex.y);
    std::ranges::sort(levels);

    Sweep sweep(ring);
    for (std::size_t i = 1; i < levels.size(); ++i)
        if (levels[i] - levels[i - 1] > kTouching && !sweep.Visit(levels[i - 1], levels[i]))
            return std::nullopt;
    return PolygonArea{EnclosedArea(ring), sweep.LabelPoint()};
}

} // namespace vexal
