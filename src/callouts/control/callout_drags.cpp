#include "callouts/control/callout_control.h"
#include "callouts/fit/body_fit.h"
#include "framework/commands/delete_draw_object_cmd.h"
#include "framework/commands/update_meta_data_cmd.h"
#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "framework/model/point_list.h"

namespace vexal {

// How the rest of a callout follows the one part that is dragged: the body follows the text, text and leaders follow
// the body, leaders follow the target, and a knee takes along the knees in line with it. Every step starts from the
// parts as they were before the drag.

namespace {

using Parts = std::vector<ComPtr<ICurve2D2>>;

/// The callout's leaders whose knees stand at the same x as that of `dragged`, itself included.
Parts InLineWith(ICurve2D2& dragged, IShape2D& callout)
{
    constexpr double kTolerance = 0.0001;
    const auto own = LeaderPath::Of(LeaderPointsOf(dragged));
    Parts leaders = LeadersOf(callout);
    std::erase_if(leaders, [&](const auto& leader) {
        const auto path = LeaderPath::Of(LeaderPointsOf(*leader));
        return !own || !path || std::abs(path->knee.x - own->knee.x) > kTolerance;
    });
    return leaders;
}

std::vector<Point> WithKneeAt(ICurve2D2& leader, double x)
{
    auto points = LeaderPointsOf(leader);
    points.at(1).x = x;
    return points;
}

/// Only the main leader looks for a new tip on the target, and only on one that is drawn. A leader keeps the points
/// that it has between its knee and its tip.
std::optional<LeaderPath> Refitted(ICurve2D2& leader, bool isMain, const LeaderFitter& fitter)
{
    const auto points = LeaderPointsOf(leader);
    if (points.size() < (isMain ? 3 : 2))
        return std::nullopt;
    const Point tip = points.back();
    const auto fit = !isMain                       ? fitter.FromSideOf(tip)
                     : fitter.NearestOnTarget(tip) ? fitter.ToTarget()
                                                   : fitter.ToPoint(tip);
    if (!fit)
        return std::nullopt;
    const auto own = LeaderPath::Of(points);
    return own ? own->Refitted(*fit) : fit->KeepingKnee(points.front(), points.front());
}

bool IsLeaderOf(IShape2D& callout, IUnknown* component)
{
    return std::ranges::any_of(LeadersOf(callout), [&](const auto& leader) { return IsSameObject(leader, component); });
}

} // namespace
HRESULT CShape2DControl::ComponentBeginDrag(double x, double y, IUnknown* component, MarkupId)
{
    if (movesAsAWhole_)
        return S_FALSE;
    if (!Part(Role::Body))
        return E_FAIL;
    if (const Control body = Is(Role::Text, component) ? ControlFor(Role::Body) : nullptr)
        body->OnLeftMouseDown(x, y);
    return S_OK;
}

HRESULT CShape2DControl::ComponentDragged(double x, double y, IUnknown* component, MarkupId cloneId)
{
    if (movesAsAWhole_)
        return S_FALSE;
    if (!Part(Role::Body))
        return E_FAIL;

    // The body's control joins the drag of the text, and reports here in its turn.
    if (const Control body = Is(Role::Text, component) ? ControlFor(Role::Body) : nullptr) {
        bodyFollowsText_ = true;
        body->OnMouseMove(x, y, &x, &y);
        return S_OK;
    }
    if (!Is(Role::Body, component))
        return S_FALSE;
    const auto clone = FindClone(cloneId);
    return clone ? FollowBody(clone.Get(), Part(Role::Target).Get(), !bodyFollowsText_) : E_FAIL;
}

HRESULT CShape2DControl::ComponentEndDrag(double x, double y, IDataChangeCommand** command, IUnknown* component,
                                          MarkupId)
{
    if (movesAsAWhole_)
        return S_FALSE;
    if (!Part(Role::Body))
        return E_FAIL;

    if (const Control body = Is(Role::Text, component) ? ControlFor(Role::Body) : nullptr) {
        ComPtr<IUnknown> step;
        body->OnLeftMouseUp(x, y, step.Out());
        return step ? Query<IDataChangeCommand>(step).AssignTo(command) : S_OK;
    }
    if (!Is(Role::Body, component))
        return S_FALSE;
    bodyFollowsText_ = false;
    return followers_ ? EndFollowing(DismissFollowers(), command) : S_FALSE;
}

/// A leader's report is a knee drag only when it comes from the grip of the knee: the vertex of a polyline is none.
HRESULT CShape2DControl::HandleDragged(int id, double x, double, IUnknown* component, MarkupId cloneId)
{
    const auto body = Part(Role::Body);
    const auto target = Part(Role::Target);
    if (!body && !target)
        return E_FAIL;
    if (IsLeaderOf(*Parent<IShape2D>(), component))
        return id == Grip_LeaderKnee ? FollowKnee(*Query<ICurve2D2>(component), x) : E_FAIL;

    const auto clone = FindClone(cloneId);
    if (clone && Is(Role::Body, component))
        return FollowBody(clone.Get(), target.Get(), true);
    if (clone && Is(Role::Target, component))
        return FollowBody(body.Get(), clone.Get(), false);
    return E_FAIL;
}

/// Knees end where the button comes up, the other followers where the last move left them.
HRESULT CShape2DControl::HandleEndDrag(int id, double x, double, IDataChangeCommand** command, IUnknown* component,
                                       MarkupId)
{
    if (!followers_)
        return S_FALSE;
    std::vector<Follower> followers = DismissFollowers();
    const auto callout = Parent<IShape2D>();
    if (id == Grip_LeaderKnee && IsLeaderOf(*callout, component)) {
        followers.clear();
        for (const auto& leader : InLineWith(*Query<ICurve2D2>(component), *callout))
            if (!Is(Role::Leader, component) || !IsSameObject(leader, component))
                followers.push_back({.part = leader, .shape = WithKneeAt(*leader, x)});
    }
    return EndFollowing(followers, command);
}

ComPtr<ICurve2D2> CShape2DControl::FindClone(MarkupId cloneId) const
{
    const auto page = FindPage(editor_, u"");
    return page ? Query<ICurve2D2>(page->GetItemModel(cloneId)) : nullptr;
}

/// A part that cannot be cloned still gets its shape in the end.
HRESULT CShape2DControl::Follow(const Parts& parts)
{
    RETURN_IF_FAILED(EnsureTransmitter());
    followers_.emplace();
    for (const auto& part : parts) {
        Follower& follower = followers_->emplace_back(Follower{.part = part, .shape = {}});
        if (Succeeded(TransmitClone(*part, follower.cloneId)))
            HideInPlace(*part);
    }
    return S_OK;
}

/// One of `body` and `target` is the clone that is being dragged.
HRESULT CShape2DControl::FollowBody(ICurve2D2* body, ICurve2D2* target, bool withText)
{
    const auto callout = Parent<IShape2D>();
    if (const auto leader = Part(Role::Leader); leader && !LeaderPath::Of(LeaderPointsOf(*leader)))
        return E_FAIL;
    if (!followers_) {
        Parts parts = LeadersOf(*callout);
        if (const auto text = withText ? Part(Role::Text) : nullptr)
            parts.push_back(text);
        RETURN_IF_FAILED(Follow(parts));
    }

    const LeaderFitter fitter(body, target, OverlayOf(*callout, editor_));
    for (auto& [part, cloneId, shape] : *followers_) {
        if (body && Is(Role::Text, part.Get()))
            shape = TextInside(ShapeOf(*body), BoxOf(*part));
        else if (const auto path = Refitted(*part, Is(Role::Leader, part.Get()), fitter))
            shape = path->Points();
    }
    return ShowFollowers();
}

HRESULT CShape2DControl::FollowKnee(ICurve2D2& leader, double x)
{
    if (!followers_) {
        Parts others = InLineWith(leader, *Parent<IShape2D>());
        std::erase_if(others, [&](const auto& other) { return IsSameObject(other, &leader); });
        RETURN_IF_FAILED(Follow(others));
    }
    for (Follower& follower : *followers_)
        follower.shape = WithKneeAt(*follower.part, x);
    return ShowFollowers();
}

ComPtr<IDataChangeCommand> CShape2DControl::Follower::MakeModifyCmd(MarkupId id, StringView page) const
{
    if (const auto* points = std::get_if<std::vector<Point>>(&shape))
        return MakeModifyPolylineCmd(Variant(id), Variant(page), *points);
    if (const auto* box = std::get_if<Box>(&shape))
        return MakeCommand(classes::ModifyTextCmd, {{Cmd_Param_ID, id},
                                                    {Cmd_Param_Page, page},
                                                    {ModifyTextCmd_Param_Width, box->width},
                                                    {ModifyTextCmd_Param_Height, box->height},
                                                    {ModifyTextCmd_Param_CenterX, box->centre.x},
                                                    {ModifyTextCmd_Param_CenterY, box->centre.y}});
    return nullptr;
}

HRESULT CShape2DControl::ShowFollowers()
{
    for (const Follower& follower : *followers_)
        if (const auto reshape = follower.cloneId != kNoClone ? follower.MakeModifyCmd(follower.cloneId, u"") : nullptr)
            RETURN_IF_FAILED(TransmitCommand(reshape));
    return S_OK;
}

/// Deletes the clones and shows the parts again, whatever becomes of the drag.
std::vector<CShape2DControl::Follower> CShape2DControl::DismissFollowers()
{
    auto followers = std::exchange(followers_, std::nullopt).value_or(std::vector<Follower>());
    for (const Follower& follower : followers) {
        if (follower.cloneId == kNoClone)
            continue;
        TransmitCommand(MakeDeleteCloneCmd(follower.cloneId));
        if (const auto view = ViewOf(*follower.part))
            view->Stylize();
    }
    return followers;
}

HRESULT CShape2DControl::EndFollowing(const std::vector<Follower>& followers, IDataChangeCommand** command) const
{
    const String page = ModelPage();
    const auto step = MakeGroup();
    const auto noteChange = MakeMetaDataCmd(IdOf(parent_.Get()), page, u"Modified", u"");
    if (!step || !noteChange)
        return E_FAIL;
    for (const Follower& follower : followers)
        if (const auto reshape = follower.MakeModifyCmd(IdOf(follower.part.Get()), page))
            step->Append(reshape.Get());
    step->Append(noteChange.Get());
    return Query<IDataChangeCommand>(step).AssignTo(command);
}

} // namespace vexal
