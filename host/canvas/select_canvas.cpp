/*
 * Finds what is drawn at a point or within a rectangle of a scene. The scene's index gives the
 * candidate segments, SegmentsNear drops those on planes not chosen and puts the topmost first,
 * and the geometry of the single drawables then decides. PicksAt serves the point pick, the
 * enumeration and the search for a tag, while PickRegion makes its own test. PickDrawables has to
 * run before NextPickedDrawable, which takes from the list it leaves in enumeration_.
 */
#include "host/canvas/select_canvas.h"

#include "host/canvas/drawable_hits.h"
#include "host/canvas/segment_index.h"

#include <array>

namespace vexal::host {
namespace {

/// A plane with a higher number lies above one with a lower.
int PlaneOf(const VexalSegment& segment)
{
    const VexalOverlay* overlay = &segment.Overlay();
    if (overlay == &overlay->Scene().SheetDrawing())
        return DrawPlane_Sheet;
    // Overlays are told apart by address, so one that is neither the sheet drawing nor the UI
    // overlay counts as markup.
    return overlay == overlay->Scene().GetOverlay(kUiOverlay) ? DrawPlane_Ui : DrawPlane_Markup;
}

/// Grips are picked before the lines around them: the stem of the rotation grip ends within reach of its middle.
bool IsGrip(const VexalSegment& segment)
{
    return !segment.Drawables().empty() && segment.Drawables().front().Op() == DrawOp::GripMarker;
}

Pick PickOf(const VexalSegment& segment, const DL::Drawable& drawable)
{
    return {segment.Cookie(), GetDrawableParameters(drawable)};
}

} // namespace

// Reads scene_ unchecked, so callers must first make sure that there is a scene.
std::vector<const VexalSegment*> SelectCanvas::SegmentsNear(const Extent& area) const
{
    auto* index = dynamic_cast<SegmentIndex*>(scene_->Observer());
    if (!index)
        return {};
    auto segments = index->Near(area);
    std::erase_if(segments, [&](const VexalSegment* segment) { return (PlaneOf(*segment) & planes_) == 0; });
    // Descending by plane, then grip, then order. On one plane a grip of order 3 comes before a
    // line of order 9, but a grip never passes a segment on a higher plane.
    std::ranges::sort(segments, std::greater(), [](const VexalSegment* segment) {
        return std::tuple(PlaneOf(*segment), IsGrip(*segment), segment->Order());
    });
    return segments;
}

std::deque<Pick> SelectCanvas::PicksAt(DevicePoint at, std::size_t most) const
{
    std::deque<Pick> picks;
    if (!scene_)
        return picks;
    const Point point = scene_->viewport.ToPage(at);
    // The aperture is in device pixels and the tests are in page units, so doubling pixelsPerInch
    // halves the reach.
    const double reach = aperture_ / scene_->viewport.pixelsPerInch;
    for (const VexalSegment* segment : SegmentsNear(Grown({point, point}, reach))) {
        const auto drawables = segment->Drawables();
        // Backwards, because a later drawable lies over an earlier one of the same segment. One
        // segment can give several picks.
        for (auto drawable = drawables.rbegin(); drawable != drawables.rend() && picks.size() < most; ++drawable)
            if (IsNear(*drawable, point, reach))
                picks.push_back(PickOf(*segment, *drawable));
    }
    return picks;
}

std::optional<Pick> SelectCanvas::PickPoint(DevicePoint at)
{
    auto picks = PicksAt(at, 1);
    return picks.empty() ? std::nullopt : std::optional(std::move(picks.front()));
}

// Gives at most one pick for a segment, from its first drawable that touches the area, and leaves
// the aperture out.
std::vector<Pick> SelectCanvas::PickRegion(DevicePoint corner, DevicePoint opposite)
{
    std::vector<Pick> picks;
    if (!scene_)
        return picks;
    const Extent area = Extent::Of(std::array{scene_->viewport.ToPage(corner), scene_->viewport.ToPage(opposite)});
    for (const VexalSegment* segment : SegmentsNear(area)) {
        const auto drawables = segment->Drawables();
        const auto hit = std::ranges::find_if(drawables, [&](const auto& drawable) { return Touches(drawable, area); });
        if (hit != drawables.end())
            picks.push_back(PickOf(*segment, *hit));
    }
    return picks;
}

// Replaces whatever an earlier enumeration had left.
int SelectCanvas::PickDrawables(DevicePoint at)
{
    enumeration_ = PicksAt(at);
    return static_cast<int>(enumeration_.size());
}

std::optional<Pick> SelectCanvas::NextPickedDrawable()
{
    if (enumeration_.empty())
        return std::nullopt;
    Pick next = std::move(enumeration_.front());
    enumeration_.pop_front();
    return next;
}

// Goes down through all hits, so a tag of the wanted type is found even beneath drawables that
// carry another. With no match the result is an empty variant and S_FALSE.
template <class Tag>
HRESULT SelectCanvas::PickTag(DevicePoint at, VARIANT* tag) const
{
    for (const Pick& pick : PicksAt(at))
        if (Query<Tag>(pick.tag))
            return ReturnVariant(Variant::Object(pick.tag.Get()), tag);
    RETURN_IF_FAILED(ReturnVariant({}, tag));
    return S_FALSE;
}

HRESULT SelectCanvas::PickHyperlink(DevicePoint at, VARIANT* hyperlink)
{
    return PickTag<IQzHyperlink>(at, hyperlink);
}

HRESULT SelectCanvas::PickObjectNode(DevicePoint at, VARIANT* node)
{
    return PickTag<IQzPageObjectNode>(at, node);
}

} // namespace vexal::host
