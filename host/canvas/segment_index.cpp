#include "host/canvas/segment_index.h"

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <unordered_map>
#include <unordered_set>

namespace vexal::host {
namespace {

namespace bg = boost::geometry;

using Corner = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Corner>;
using Entry = std::pair<Box, const VexalSegment*>;
using RTree = bg::index::rtree<Entry, bg::index::quadratic<16>>;

/// Held to where the areas that the tree compares cannot overflow.
Box BoxOf(const Extent& extent)
{
    constexpr double kFarthest = 1e12;
    const auto held = [&](Point p) {
        return Corner(std::clamp(p.x, -kFarthest, kFarthest), std::clamp(p.y, -kFarthest, kFarthest));
    };
    return {held(extent.min), held(extent.max)};
}

/// False for an empty box and for one with a NaN in it.
bool IsSomewhere(const Extent& extent)
{
    return extent.min.x <= extent.max.x && extent.min.y <= extent.max.y;
}

Extent AreaOf(const VexalSegment& segment)
{
    Extent extent;
    for (const DL::Drawable& drawable : segment.Drawables())
        if (const Extent part = ExtentOf(drawable); IsSomewhere(part))
            extent.Add(part);
    return extent;
}

/// Segments that were drawn one after the other get neighbouring buckets, which spares a large table its cache misses.
struct SerialHash
{
    std::size_t operator()(const VexalSegment* segment) const { return segment->Order().serial; }
};

} // namespace

/// A segment is either waiting, or placed: in `rtree` under the box that `placed` has for it.
struct SegmentIndex::Tree
{
    void Forget(const VexalSegment* segment)
    {
        waiting.erase(segment);
        if (const auto known = placed.extract(segment))
            rtree.remove(Entry(known.mapped(), segment));
    }

    void PlaceWaiting()
    {
        std::vector<Entry> entries;
        for (const VexalSegment* segment : std::exchange(waiting, {}))
            if (const Extent extent = AreaOf(*segment); IsSomewhere(extent))
                entries.emplace_back(placed[segment] = BoxOf(extent), segment);

        if (entries.size() <= rtree.size()) {
            rtree.insert(entries);
            return;
        }
        // Packing all at once is quicker than inserting this many, and gives a better tree.
        entries.insert(entries.end(), rtree.begin(), rtree.end());
        rtree = RTree(entries);
    }

    RTree rtree;
    std::unordered_map<const VexalSegment*, Box, SerialHash> placed;
    std::unordered_set<const VexalSegment*, SerialHash> waiting;
};

SegmentIndex::SegmentIndex(VexalScene& scene) : scene_(scene), tree_(std::make_unique<Tree>())
{
    for (const VexalOverlay* overlay :
         {&scene.SheetDrawing(), scene.GetOverlay(kMarkupOverlay), scene.GetOverlay(kUiOverlay)})
        for (const auto& [order, segment] : overlay->AllSegments())
            tree_->waiting.insert(&segment);
    scene_.SetObserver(this);
}

SegmentIndex::~SegmentIndex()
{
    scene_.SetObserver(nullptr);
}

void SegmentIndex::OnSegmentChanged(const VexalSegment& segment)
{
    if (&segment.Overlay() == scene_.GetOverlay(kTransientOverlay))
        return;
    tree_->Forget(&segment);
    tree_->waiting.insert(&segment);
}

void SegmentIndex::OnSegmentRemoved(const VexalSegment& segment)
{
    tree_->Forget(&segment);
}

std::vector<const VexalSegment*> SegmentIndex::Near(const Extent& area)
{
    tree_->PlaceWaiting();
    std::vector<Entry> entries;
    if (IsSomewhere(area))
        tree_->rtree.query(bg::index::intersects(BoxOf(area)), std::back_inserter(entries));

    std::vector<const VexalSegment*> segments(entries.size());
    std::ranges::transform(entries, segments.begin(), &Entry::second);
    return segments;
}

} // namespace vexal::host
