/*
 * Draws a stamp by taking its symbol's draw list from the page's resource manager and mapping it
 * into the scene. The list is read from the resource's stream at the first need and kept by the
 * manager, so later draws of any stamp with that id reuse it. Draw also writes to the model: it
 * stores the symbol's original bounding box and turns a compare stamp into an ordinary one. The
 * box must be stored and the compare stamp settled before the final transform is built, since
 * settling changes the placement.
 */
#include "markups/stamp/stamp_view.h"

#include "framework/editor_access.h"
#include "markups/stamp/placement.h"
#include "markups/stamp/stamp_resource_manager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vexal {
namespace {

constexpr double kSceneUnitsPerInch = VexalOverlay::inchToSheetFactor;
static_assert(kSceneUnitsPerInch > 0, "a compare stamp's saved scale is its reciprocal");

/// Reads a resource's stream into a list that the manager keeps.
HRESULT ReadDrawList(IStampResourceManager& resources, const Bstr& stampId, VexalOverlay& overlay)
{
    Variant found;
    RETURN_IF_FAILED(resources.GetStampResource(stampId, &found));
    auto* resource = PointerIn<StampResource>(found);
    // A stamp without a resource is no error: no list is stored, and Draw then finds nothing to
    // draw.
    if (!resource)
        return S_OK;

    const auto stream = resource->GetStream();
    auto holder = std::make_unique<StampDrawableListHolder>();
    if (!stream || !holder->list.ReadStream(*stream))
        return E_FAIL;
    // The holder stays owned here until the manager has accepted it, so a refusal deletes it.
    // After acceptance it must be released, or it would be deleted twice.
    RETURN_IF_FAILED(resources.SetStampDrawableList(stampId, Variant::ByRef<StampDrawableListHolder>(holder.get())));
    std::ignore = holder.release();
    return resources.SetStampDLOverlay(stampId, Variant::ByRef<VexalOverlay>(&overlay));
}

double InchesPerUnit(ICustomStamp2& stamp)
{
    const double factor = GetValue(stamp, &ICustomStamp2::get_paperConversion);
    // A factor of 0 would shrink the symbol to a point, so it counts as 1.
    return factor == 0 ? 1 : factor;
}

/// Two opposite corners of the box around `bounds` after a map that turns by `degrees`.
std::pair<Point, Point> MappedBox(const Extent& bounds, const Transform& map, double degrees)
{
    // After a multiple of 90 degrees the two mapped corners are still opposite corners of an
    // upright box, and they are returned as mapped, not sorted: a counterclockwise quarter turn
    // about the origin takes (0, 0) and (2, 1) to (0, 0) and (-1, 2).
    if (std::fmod(degrees, 90) == 0)
        return {map(bounds.min), map(bounds.max)};
    // At other angles all four corners are needed: a square with sides of 2 turned by 45 degrees
    // has a box about 2.83 wide.
    const Extent mapped = Extent::Of(std::array{map(bounds.min), map({bounds.min.x, bounds.max.y}), map(bounds.max),
                                                map({bounds.max.x, bounds.min.y})});
    return {mapped.min, mapped.max};
}

/// A compare stamp comes in the scene's coordinates. This gives it, for good, the ordinary placement that draws it
/// just there.
void SettleCompareStamp(ICustomStamp3& stamp, ICustomStampModify3& modifiable, Point symbolCentre)
{
    Placement placement = PlacementOf(stamp);
    placement.scale = 1 / kSceneUnitsPerInch;
    // Draw moves the symbol's centre to the origin and multiplies by the scene factor at the end,
    // and this undoes both. Without rotation, for a conversion of 2, centre 5 and translation 3,
    // the point 6 is drawn at 2 * (6 - 5) + (2 * 5 + 3) = 15, which is 2 * 6 + 3.
    placement.translation = (symbolCentre * InchesPerUnit(stamp) + placement.translation) * placement.scale;
    GivePlacement(modifiable, placement);
    // With the flag cleared, the next draw does not convert the placement a second time.
    modifiable.put_isCompareStamp(VARIANT_FALSE);
}

} // namespace

HRESULT CCustomStampView::Draw(VexalOverlay& overlay)
{
    const auto stamp = Model<ICustomStamp4>();
    const auto modifiable = Model<ICustomStampModify3>();
    if (!stamp || !modifiable)
        return E_FAIL;
    const VexalDrawList* symbol = nullptr;
    RETURN_IF_FAILED(FetchSymbol(GetText(*stamp, &ICustomStamp2::get_stampID), overlay, symbol));
    if (!symbol)
        return S_OK;

    const Extent& bounds = symbol->GetBounds();
    const double originalAngle = GetValue(*stamp, &ICustomStamp4::get_OriginalAngle);
    // The symbol is centred on the origin, brought to inches and given its original angle. The
    // bounding box and the drawing both start from this frame.
    const Transform toOwnFrame = Transform::Translation(-bounds.Centre())
                                     .Then(Transform::Scaling(InchesPerUnit(*stamp)))
                                     .Then(Transform::Rotation(originalAngle, PlacementOf(*stamp).rotationCentre));
    const auto [lower, upper] = MappedBox(bounds, toOwnFrame, originalAngle);
    // This box is taken before the placement is applied, so it leaves out the stamp's scale,
    // rotation and translation.
    modifiable->SetOriginalBoundingBox(lower.x, lower.y, upper.x, upper.y);
    if (GetValue(*stamp, &ICustomStamp3::get_isCompareStamp) == VARIANT_TRUE)
        SettleCompareStamp(*stamp, *modifiable, bounds.Centre());

    // Read only now, because SettleCompareStamp may just have rewritten it.
    const Placement placement = PlacementOf(*stamp);
    // The order matters: the translation comes after the scale and is not multiplied by it.
    // Without rotation, a point at 2 with scale 3 and translation 1 lands at 7 inches, and only
    // then come scene units.
    const Transform toScene = toOwnFrame.Then(Transform::Rotation(placement.rotation, placement.rotationCentre))
                                  .Then(Transform::Scaling(placement.scale))
                                  .Then(Transform::Translation(placement.translation))
                                  .Then(Transform::Scaling(kSceneUnitsPerInch));
    // A stamp placed beyond what scene units can hold is nowhere to be seen, and is drawn so.
    const auto numbers = {toScene.xx, toScene.xy, toScene.dx, toScene.yx, toScene.yy, toScene.dy};
    if (std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }))
        overlay.AddTransformedDrawables(toScene, *symbol);
    ShowStatusHighlight();
    return S_OK;
}

HRESULT CCustomStampView::FetchSymbol(StringView stampId, VexalOverlay& overlay, const VexalDrawList*& symbol) const
{
    const auto resources = FindStampResources(editor_, page_);
    if (!resources)
        return E_FAIL;
    // The manager is asked twice: first for a list that is already there, then, after reading, for
    // the one that ReadDrawList handed over. If that is null too, the stamp has no resource, and
    // the result is success with a null symbol.
    RETURN_IF_FAILED(FindDrawList(*resources, stampId, symbol));
    if (symbol)
        return S_OK;

    RETURN_IF_FAILED(ReadDrawList(*resources, Bstr(stampId), overlay));
    RETURN_IF_FAILED(FindDrawList(*resources, stampId, symbol));
    if (symbol)
        FollowColourMode(overlay.Scene());
    return S_OK;
}

/// Only a fresh read looks at the mode; a viewer that changes it drops the cached lists.
void CCustomStampView::FollowColourMode(VexalScene& scene) const
{
    Viewer* viewer = editor_->GetViewer();
    const ColourMode mode = viewer ? viewer->GetColourMode() : ColourMode::Normal;
    // The scene's colours change only if the viewer has a special mode, markups follow it and
    // symbols are not set to keep their own.
    if (mode != ColourMode::Normal && editor_->MarkupsFollowColourMode() && !editor_->SymbolsKeepTheirColours())
        scene.symbolColours = mode;
}

HRESULT CCustomStampView::HighlightObject(int red, int green, int blue, int alpha)
{
    // DrawHighlight needs the model for its box, so a view without one is refused here.
    if (!GetOverlay(kTransientOverlay) || !Model<ICustomStamp2>())
        return E_FAIL;
    UnhighlightObject();
    return CDrawObjectViewImpl::HighlightObject(red, green, blue, alpha);
}

void CCustomStampView::DrawHighlight(VexalOverlay& overlay, Colour colour)
{
    const Box box = BoxOf(*Model<ICustomStamp2>());
    overlay.SetMatrixInchRotateAround(box.rotation, box.centre);
    overlay.SetColor(colour);
    overlay.AddInchFilledRectangle(GripPosition(box, Grip_BottomLeft), GripPosition(box, Grip_TopRight), 0);
}

} // namespace vexal
