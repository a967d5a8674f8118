#include "host/document/models.h"
#include "host/editing/commands.h"
#include "host/error.h"
#include "host/host.h"
#include "interfaces/classes.h"
#include "interfaces/leader_snapper.h"
#include "interfaces/polyline.h"
#include "platform/com/activation.h"

namespace vexal::host {
namespace {

/// From the body's bottom right corner to the first new tip, and from there to each further one.
constexpr Point kFirstTip{1, -0.5};
constexpr Point kNextTip{0, -0.5};

/// The menu offers its leader items only while the selection is one callout.
ComPtr<IShape2D2> SelectedCallout(const Selector& selector)
{
    return Query<IShape2D2>(ModelOf(*selector.Markups().front()));
}

/// The main one, then the others.
std::vector<ComPtr<ICurve2D2>> LeadersOf(IShape2D2& callout)
{
    std::vector<ComPtr<ICurve2D2>> leaders;
    if (auto leader = GetObject<ICurve2D2>(callout, &IShape2D::get_Leader))
        leaders.push_back(std::move(leader));
    ComPtr<ICurve2D2> leader;
    for (int i = 0; Succeeded(callout.GetLeaderAt(i, leader.Out())); ++i)
        leaders.push_back(leader);
    return leaders;
}

/// Without a pointer to place it by, the tip goes beside the body, for the reviewer to drag.
Point PlaceForNewTip(IShape2D2& callout, ICurve2D2& body)
{
    Point centre;
    body.GetCenter(&centre.x, &centre.y);
    const Point corner =
        centre + Point{GetValue(body, &ICurve2D2::get_TextWidth), -GetValue(body, &ICurve2D2::get_TextHeight)} / 2;
    return corner + kFirstTip + kNextTip * GetValue(callout, &IShape2D2::GetAdditionalLeadersCount);
}

/// What a copy of `leader` would be made from: the points and the kind, so that the undo of its removal makes the
/// same leader again, a measurement as one. Only that command tells the points of a measurement without the readout
/// that the leader places itself.
std::pair<Variant, Variant> PointsAndKindOf(IPolyline2D& leader)
{
    ComPtr<IUnknown> made;
    leader.MakeCloneCmd(made.Out(), -1, -1, VARIANT_FALSE);
    const auto clone = Query<IDataChangeCommand>(made);
    if (!clone)
        throw Error("the leader cannot say what it is made of");
    std::pair<Variant, Variant> found;
    clone->get_Param(PolylineCmd_Param_Points, found.first.Out());
    clone->get_Param(PolylineCmd_Param_Kind, found.second.Out());
    return found;
}

} // namespace

void Host::AddLeader()
{
    Sheet& sheet = workspace.Current();
    const auto callout = SelectedCallout(selector);
    auto body = GetObject<ICurve2D2>(*callout, &IShape2D::get_Tag);
    if (!body)
        body = GetObject<ICurve2D2>(*callout, &IShape2D::get_Text);
    if (!body)
        throw Error("the callout has nothing for a leader to start from");

    const Point tip = PlaceForNewTip(*callout, *body);
    const auto snapper = Create<ILeaderSnapper>(classes::LeaderSnapper);
    snapper->SetCurves(nullptr, body.Get(), Variant::ByRef<VexalOverlay>(sheet.Scene().GetOverlay(kMarkupOverlay)));
    Variant points;
    snapper->SnapToPoint(VARIANT_FALSE, tip.x, tip.y, points.Out());

    const auto add = NewCommand(classes::AddLeaderCmd, {{LeaderCmd_Param_ID, sheet.Models().NewId()},
                                                        {LeaderCmd_Param_ShapeID, IdOf(*callout)},
                                                        {LeaderCmd_Param_OverlayLevel, LONG{kMarkupOverlay}},
                                                        {LeaderCmd_Param_Page, sheet.Name()},
                                                        {LeaderCmd_Param_PointArray, points}});
    // It differs from its callout's format as the other leaders do.
    if (const auto leaders = LeadersOf(*callout); !leaders.empty())
        FormatOf(*leaders.front()).WriteChangeParams(add.Get());
    Transmit(add);
}

/// The leader that is picked, else the last one; only a leader of points can be taken away, and the menu offers it
/// while there is one.
void Host::RemoveLeader()
{
    const auto callout = SelectedCallout(selector);
    std::vector<ComPtr<IPolyline2D>> leaders;
    for (const auto& each : LeadersOf(*callout))
        if (auto polyline = Query<IPolyline2D>(each))
            leaders.push_back(std::move(polyline));
    if (leaders.empty())
        throw Error("the leader is no polyline");
    const auto picked = ModelOf(*selector.Deepest().front());
    const auto found = std::ranges::find_if(leaders, [&](const auto& each) { return IsSameObject(each, picked); });
    const auto leader = found != leaders.end() ? *found : leaders.back();

    double rotation = 0;
    Point about;
    leader->get_RotationAround(&rotation, &about.x, &about.y);
    auto [points, kind] = PointsAndKindOf(*leader);
    Transmit(NewCommand(classes::RemoveLeaderCmd,
                        {{LeaderCmd_Param_ID, IdOf(*leader)},
                         {LeaderCmd_Param_ShapeID, IdOf(*callout)},
                         {LeaderCmd_Param_OverlayLevel, LONG{kMarkupOverlay}},
                         {LeaderCmd_Param_Page, workspace.Current().Name()},
                         {LeaderCmd_Param_PointArray, std::move(points)},
                         {LeaderCmd_Param_Kind, std::move(kind)},
                         {LeaderCmd_Param_Cloud, GetValue(*leader, &ICurve2D2::get_Cloud)},
                         {LeaderCmd_Param_Rotation, rotation},
                         {LeaderCmd_Param_IsSketch, Variant::Bool(GetValue(*leader, &IPolyline2D::get_IsSketch))}}));
}

} // namespace vexal::host
