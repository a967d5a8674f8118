/*
 * Finds the drawn point that a pointer position should move to. SnapPoint asks the hit tester for
 * the drawables near the pointer, turns them into curves, derives candidate points from these and
 * picks one by class and distance, first on the markup plane and then on the sheet plane. Hit
 * testing is done in screen space, but pointer, candidates and reach are compared in inches. The
 * hit tester and the collection of arc centres are members and carry over from one call to the
 * next.
 */
#include "selection/point_snapper.h"

#include "framework/model/model_access.h"
#include "interfaces/selection_set.h"
#include "platform/com/activation.h"
#include "platform/viewer/canvas.h"
#include "platform/viewer/editor.h"
#include "selection/drawable_curves.h"

namespace vexal {
namespace {

constexpr double kReachInPixels = 10;

struct Snap
{
    Point point;
    SnapType type = SNAP_NOTHING;
};

struct Candidates
{
    std::vector<Point> intersections;
    std::vector<Point> midpoints;
    std::vector<Point> ends;
    std::vector<Point> onCurves;
};

// Besides its crossings, a composite gives only its closest point here; ends and midpoints come
// from its segments, which CurvesNear puts into the same list.
Candidates CandidatesOf(const std::vector<Curve>& curves, Point pointer)
{
    Candidates candidates;
    for (const Curve& curve : curves) {
        candidates.onCurves.push_back(ClosestPoint(curve, pointer));
        if (const auto* arc = std::get_if<EllipticArc>(&curve))
            candidates.ends.insert(candidates.ends.end(), {arc->At(arc->start), arc->At(arc->end)});
        if (const auto* segment = std::get_if<Segment>(&curve)) {
            candidates.ends.insert(candidates.ends.end(), {segment->start, segment->end});
            candidates.midpoints.push_back(Midpoint(segment->start, segment->end));
        }
    }

    // Only where little is drawn, as two lines or two arcs; elsewhere there would be too many to choose from.
    constexpr std::size_t kMostCurvesToCross = 4;
    // Four curves make six pairs; with five the loop ends at once and no crossings are offered. A
    // composite and its segments count separately.
    for (std::size_t i = 0; i < curves.size() && curves.size() <= kMostCurvesToCross; ++i)
        for (std::size_t j = i + 1; j < curves.size(); ++j)
            std::ranges::copy(Intersections(curves[i], curves[j]), std::back_inserter(candidates.intersections));
    return candidates;
}

/// A higher class of point wins over a nearer one.
Snap BestSnap(const Candidates& candidates, const std::vector<Point>& centres, Point pointer, double reach)
{
    // Centres are reported as midpoints but tried after the real ones. Points on curves come last,
    // since a curve's closest point is at least as near as its own ends and would hide them.
    const std::pair<const std::vector<Point>&, SnapType> classes[] = {{candidates.intersections, SNAP_INTERSECTION},
                                                                      {candidates.midpoints, SNAP_MIDPOINT},
                                                                      {centres, SNAP_MIDPOINT},
                                                                      {candidates.ends, SNAP_ENDPOINT},
                                                                      {candidates.onCurves, SNAP_GEOMETRY}};
    // With a reach of ten pixels, a midpoint nine pixels away beats an end two pixels away. Within
    // a class the nearest point wins, and a point exactly at the reach is too far.
    for (const auto& [points, type] : classes) {
        const auto nearest =
            std::ranges::min_element(points, {}, [&](Point point) { return Distance(point, pointer); });
        if (nearest != points.end() && Distance(*nearest, pointer) < reach)
            return {*nearest, type};
    }
    return {pointer};
}

/// Whether a markup is being turned by its rotation grip and lies on an axis.
bool IsTurnedOntoAxis(Editor& editor)
{
    const auto selection = Query<ISelectionSet2>(editor.GetSelectionSet());
    const auto all = selection ? GetObject<IControlCollection2>(*selection, &ISelectionSet2::get_All) : nullptr;
    for (const auto& control : ControlsIn(all.Get())) {
        const auto grip = Query<IGeomHandle>(control);
        if (!grip || GetValue(*grip, &IGeomHandle::get_relID) != Grip_Rotation)
            continue;
        const auto owner = GetObject<IDrawObjectControl2D>(*control, &IDrawObjectControl2D::get_Parent);
        const auto model = owner ? GetObject<ICurve2D2>(*owner, &IDrawObjectControl2D::get_Parent) : nullptr;
        // The first rotation grip found decides. The angle is cut to a whole number before the
        // test, so 90.7 counts as on an axis and 89.9 does not.
        return model && GetValue(*owner, &IDrawObjectControl2D::get_RotateDisable) == 0
               && std::fmod(std::trunc(GetValue(*model, &IDrawObject2D::get_TransientAngle)), 90) == 0;
    }
    return false;
}

} // namespace

HRESULT CPointSnapper::SnapPoint(double x, double y, SnapOption, VARIANT editorVariant, double* snappedX,
                                 double* snappedY, SnapType* type)
{
    auto* editor = PointerIn<Editor>(editorVariant);
    if (!editor)
        return E_FAIL;
    if (!snappedX || !snappedY || !type)
        return E_POINTER;
    const Point pointer{x, y};
    const auto answer = [&](Snap snap, HRESULT result = S_OK) {
        ReturnPoint(snap.point, snappedX, snappedY);
        *type = snap.type;
        return result;
    };

    // S_FALSE tells the caller that snapping is off, while a search that finds nothing gives S_OK;
    // in both cases the pointer comes back unchanged.
    if (!editor->IsSnappingOn())
        return answer({pointer}, S_FALSE);
    if (!hitTester_)
        RETURN_IF_FAILED(CreateInstance(classes::GraphicalHitTester, hitTester_));
    const auto canvas = editor->GetViewer() ? editor->GetViewer()->GetDisplayCanvas() : nullptr;
    VexalOverlay* overlay = canvas && canvas->GetScene() ? canvas->GetScene()->GetOverlay(kMarkupOverlay) : nullptr;
    if (!overlay)
        return answer({pointer});

    // A snap on a markup ends the search, even if the sheet has a nearer point or one of a higher
    // class.
    for (const DrawPlane plane : {DrawPlane_Markup, DrawPlane_Sheet}) {
        const auto curves = CurvesNear(overlay->InchToScreenSpace(pointer),
                                       Variant::ByRef<IVexalDisplayCanvasCOM>(canvas.Get()), plane);
        // Must come before centres_.Near below, so that an arc hit by this very call can already
        // offer its centre.
        RememberCentres(curves);
        const double reach = overlay->ScreenToInchScale() * kReachInPixels;
        if (const Snap snap = BestSnap(CandidatesOf(curves, pointer), centres_.Near(pointer, reach), pointer, reach);
            snap.type != SNAP_NOTHING)
            return answer(snap);
    }
    return answer({pointer, IsTurnedOntoAxis(*editor) ? SNAP_COORDINATEAXIS : SNAP_NOTHING});
}

std::vector<Curve> CPointSnapper::CurvesNear(DevicePoint pixel, const VARIANT& canvas, int plane)
{
    std::vector<Curve> curves;
    int count = 0;
    hitTester_->HitDrawables(pixel.x, pixel.y, canvas, plane, &count);
    for (Variant info; count > 0; --count) {
        hitTester_->GetNextDrawableInfo(canvas, plane, info.Out());
        const auto curve = CurveFromDrawableParameters(DoublesIn(info).value_or(std::span<const double>()));
        if (!curve)
            continue;
        curves.push_back(*curve);
        // The segments are copied from the local `curve`, not from the element just pushed, since
        // that one may move when the vector grows.
        if (const auto* composite = std::get_if<Composite>(&*curve))
            curves.insert(curves.end(), composite->segments.begin(), composite->segments.end());
    }
    return curves;
}

void CPointSnapper::RememberCentres(const std::vector<Curve>& curves)
{
    for (const Curve& curve : curves)
        if (const auto* arc = std::get_if<EllipticArc>(&curve))
            centres_.Add(arc->centre);
}

} // namespace vexal
