#include "callouts/leader_commands.h"

#include "framework/format/value_text.h"
#include "framework/model/model_access.h"
#include "framework/model/pass_through_attributes.h"
#include "interfaces/dimension.h"
#include "markups/polyline/polyline_template.h"
#include "platform/com/activation.h"
#include "platform/geometry/extent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vexal {
namespace {

constexpr int kNoCloud = -1;
constexpr std::size_t kPlacedLengthCoordinates = 6;
/// Completes "parameter 22 must be".
constexpr StringView kLeaderLevel = u"a level that a leader can be drawn on";

const ClassInfo& ModelClassOf(int polylineKind)
{
    switch (polylineKind) {
    case PolylineKind_Length: return classes::Length2D;
    case PolylineKind_SumOfLengths: return classes::SumLength2D;
    case PolylineKind_Area: return classes::Area2D;
    default: return classes::Polyline2D;
    }
}

/// The command that would make a copy of `leader`. Only it tells of the attributes that the leader was loaded with,
/// and of the points from which a measurement is made again as it is.
ComPtr<IDataChangeCommand> CloneCommandOf(ICurve2D2& leader)
{
    ComPtr<IUnknown> made;
    leader.MakeCloneCmd(made.Out(), -1, -1, VARIANT_FALSE);
    return Query<IDataChangeCommand>(made);
}

void CopyParam(IDataChangeCommand* from, ParamId fromId, IDataChangeCommand& to, ParamId toId)
{
    Variant value;
    if (from && Succeeded(from->get_Param(fromId, value.Out())) && value.vt != VT_EMPTY)
        to.put_Param(toId, value);
}

/// Gives `command` what a leader has beside its geometry: its format, and what it saves but the leader commands have
/// no parameter for, as attributes that it reads back as from a file: those it was loaded with, whether it is a
/// markup, as a reviewer's measurement that became a leader is, and the type that a polyline saves.
void WriteLeaderStyle(ICurve2D2& leader, IDataChangeCommand& command)
{
    FormatOf(leader).WriteChangeParams(&command);
    Variant loaded;
    if (const auto clone = CloneCommandOf(leader))
        clone->get_Param(Cmd_Param_PassThroughAttributes, loaded.Out());
    PassThroughAttributes attributes = PassThroughAttributes::FromParam(loaded);
    attributes.Keep(u"IsMarkup", BoolToText(GetValue(leader, &IDrawObject2D::get_IsMarkup)));
    if (const String type = GetText(leader, &IDrawObject2D3::get_MarkupType); IsPolylineType(type))
        attributes.Keep(u"Type", type);
    command.put_Param(Cmd_Param_PassThroughAttributes, attributes.ToParam());
}

/// What `part` is to `callout`: "body", "text" and so on; empty when it is none of its parts.
StringView RoleIn(IShape2D& callout, IUnknown& part)
{
    if (IsSameObject(&part, GetObject<ICurve2D2>(callout, &IShape2D::get_Tag)))
        return u"body";
    if (IsSameObject(&part, GetObject<ICurve2D2>(callout, &IShape2D::get_Target)))
        return u"target";
    if (IsSameObject(&part, GetObject<IText2D>(callout, &IShape2D::get_Text)))
        return u"text";
    if (IsSameObject(&part, GetObject<ICurve2D2>(callout, &IShape2D::get_Leader)))
        return u"leader";
    const auto additional = AdditionalLeadersOf(callout);
    return std::ranges::any_of(additional, [&](const auto& each) { return IsSameObject(each, &part); })
               ? u"additional leader"
               : u"";
}

/// Whether two coordinates are one as a file keeps it, to twelve digits: a leader that its callout fitted again has
/// digits beyond those, which nobody who read them from a file could give.
bool IsAsSaved(double given, double own)
{
    constexpr double kSavedPrecision = 1e-11;
    return std::abs(given - own) <= kSavedPrecision * std::max({1.0, std::abs(given), std::abs(own)});
}

/// Completes "parameter 26 must be": the points that give back a leader of `count` points.
String PointsDetail(std::size_t count)
{
    constexpr StringView kLeader = u" of the leader that it takes away";
    if (count == 0)
        return u"empty, as the leader that it takes away has no points";
    if (count == 1)
        return u"the one point" + String(kLeader);
    char digits[24];
    const std::string_view number(digits, std::to_chars(digits, std::end(digits), count).ptr);
    return u"the " + FromUtf8(number) + u" points" + String(kLeader);
}

/// A callout only appends, so the leaders from `index` on make way and come back.
void InsertLeader(IShape2D& callout, ICurve2D2& leader, std::size_t index)
{
    const auto modifiable = Query<IShape2DModify3>(&callout);
    const auto leaders = AdditionalLeadersOf(callout);
    const auto later = std::span(leaders).subspan(std::min(index, leaders.size()));
    modifiable->AddLeader(&leader);
    for (const auto& other : later) {
        modifiable->RemoveLeader(other.Get());
        modifiable->AddLeader(other.Get());
    }
}

} // namespace

bool LeaderCommandImpl::ReadParams(const Params& params)
{
    const auto coordinates = params.Numbers(LeaderCmd_Param_PointArray);
    if (!params.RequireId(LeaderCmd_Param_ID, address_.id) || !params.RequireId(LeaderCmd_Param_ShapeID, calloutId_)
        || !params.RequireShort(LeaderCmd_Param_OverlayLevel, level_)
        || !params.Require(LeaderCmd_Param_Page, address_.page) || !coordinates)
        return false;

    coordinates_.assign(coordinates->begin(), coordinates->end());
    cloud_ = params.ShortInteger(LeaderCmd_Param_Cloud).value_or(kNoCloud);
    isSketch_ = params.Flag(LeaderCmd_Param_IsSketch).value_or(VARIANT_FALSE);
    rotation_ = params.Number(LeaderCmd_Param_Rotation).value_or(0);
    kind_ = params.ShortInteger(LeaderCmd_Param_Kind).value_or(0);
    KeepParamsAsRead();
    return true;
}

ComPtr<IShape2D2> LeaderCommandImpl::FindCallout(const CommandContext& context) const
{
    return context.FindMarkup<IShape2D2>({calloutId_, address_.page});
}

ComPtr<IShape2D2> LeaderCommandImpl::CalloutToChange(const CommandContext& context)
{
    if (auto callout = FindCallout(context))
        return callout;
    const auto model = context.FindMarkup<IDrawObject2D>({calloutId_, address_.page});
    const auto owner = model ? CalloutOf(*model) : nullptr;
    if (!model)
        Refuse(CommandCause_NoMarkup, LeaderCmd_Param_ShapeID);
    else if (const StringView role = owner ? RoleIn(*owner, *model) : StringView(); !role.empty())
        Refuse(CommandCause_UnfitPart, LeaderCmd_Param_ShapeID,
               u"the " + String(role) + u" of a callout, and not the callout itself");
    else
        Refuse(CommandCause_UnfitPart, LeaderCmd_Param_ShapeID, u"a markup that is no callout");
    return nullptr;
}

bool LeaderCommandImpl::CanShowLeader(const CommandContext& context) const
{
    return Query<ICommandViewState>(context.Get()) && context.GetCommandOverlay(level_);
}

bool LeaderCommandImpl::GivesBack(ICurve2D2& leader)
{
    Variant own;
    if (const auto clone = CloneCommandOf(leader))
        clone->get_Param(PolylineCmd_Param_Points, own.Out());
    const auto ownCoordinates = DoublesIn(own).value_or(std::span<const double>());
    // As `GiveGeometry`, the undo makes a point of each pair and leaves an odd number over.
    const auto given = std::span(coordinates_).first(coordinates_.size() / 2 * 2);
    if (std::ranges::equal(given, ownCoordinates, IsAsSaved))
        return true;
    return Refuse(CommandCause_UnfitValue, LeaderCmd_Param_PointArray, PointsDetail(ownCoordinates.size() / 2));
}

ComPtr<IPolyline2D> LeaderCommandImpl::MakeLeader(const CommandContext& context, const ClassInfo& modelClass)
{
    const auto page = context.QueryHostPage(address_.page);
    const auto id = page->ResolveId(address_.id);
    auto leader = Create<IPolyline2D>(modelClass);
    if (!id || !leader)
        return nullptr;
    if (!CanShowLeader(context)) {
        Refuse(CommandCause_UnfitValue, LeaderCmd_Param_OverlayLevel, String(kLeaderLevel));
        return nullptr;
    }
    if (Failed(page->Add(*id, Query<IIdMapItem>(leader).Get()))) {
        Refuse(CommandCause_IdTaken, LeaderCmd_Param_ID);
        return nullptr;
    }

    leader->put_Editor(Variant::ByRef<Editor>(context.GetContextHostObject()));
    if (const auto role = Query<IPolyline2DRole>(leader))
        role->put_Polyline2DRole(Polyline2DRole_Leader);
    GiveGeometry(*leader);
    if (textOwners_)
        GiveTextOwners(*leader, *textOwners_);
    FormatOf(*leader).ReadChangeParams(this);
    if (const Variant* attributes = Parameters().Find(Cmd_Param_PassThroughAttributes))
        PassThroughAttributes::HandOver(*attributes, *Query<IPersistable2>(leader));

    const auto view = ViewOf(*leader);
    view->put_OverlayLevel(level_);
    view->put_pageDescriptor(Bstr(address_.page));
    context.Show(view.Get());
    return leader;
}

void LeaderCommandImpl::GiveGeometry(IPolyline2D& leader) const
{
    const auto modifiable = Query<IPolyline2DModify>(&leader);
    Extent extent;
    for (std::size_t i = 0; i + 1 < coordinates_.size(); i += 2) {
        modifiable->AddPoint(coordinates_[i], coordinates_[i + 1]);
        extent.Add(Point{coordinates_[i], coordinates_[i + 1]});
    }
    // As its create command, a length takes exactly three points for a readout that has been placed.
    if (kind_ == PolylineKind_Length && coordinates_.size() == kPlacedLengthCoordinates)
        if (const auto length = Query<IDimension2D2>(&leader))
            length->put_NewVersion(1);
    const Point centre = extent.IsEmpty() ? Point() : extent.Centre();
    modifiable->put_Center(centre.x, centre.y);
    TurnAbout(leader, rotation_, centre);
    modifiable->put_IsSketch(isSketch_);
    leader.put_Cloud(cloud_);
}

void LeaderCommandImpl::DestroyLeader(const CommandContext& context, IShape2D& callout, ICurve2D2& leader)
{
    textOwners_ = TextOwnersOf(leader);
    Query<IShape2DModify3>(&callout)->RemoveLeader(&leader);
    context.Hide(ViewOf(leader).Get());
    leader.Close();
    // A leader is no listed markup, but the list is asked all the same, and may be found empty.
    if (const auto markups = address_.page.empty() ? nullptr : context.QuerySectionObjectForPage(address_.page)) {
        markups->_DeleteItem(&leader);
        if (markups->Count() == 0)
            context.EnableSelectAll(false);
    }
    context.QueryHostPage(address_.page)->Remove(IdOf(&leader));
}

/// On the empty page the leader stays by itself, as a drag clone does. A copy of a callout gives the kind of a leader
/// that is a measurement.
bool CAddLeaderCmd::Apply(const CommandContext& context)
{
    const auto callout = CalloutToChange(context);
    const auto leader = callout ? MakeLeader(context, ModelClassOf(kind_)) : nullptr;
    if (leader && !address_.page.empty()) {
        FormatOf(*leader).SetBase(&FormatOf(*callout));
        Query<IShape2DModify3>(callout)->AddLeader(leader.Get());
        // Only when drawn as a whole does the callout hand the halo of its status to its parts.
        context.Show(ViewOf(*callout).Get());
    }
    return static_cast<bool>(leader);
}

/// Drawn as a whole again, the callout's text goes back below the markups that were drawn above it.
void CAddLeaderCmd::Revert(const CommandContext& context)
{
    const auto callout = FindCallout(context);
    const auto leader = context.FindMarkup<IPolyline2D>(address_);
    if (!callout || !leader)
        return;
    DestroyLeader(context, *callout, *leader);
    if (!address_.page.empty())
        context.Show(ViewOf(*callout).Get());
}

/// Its undo makes the leader again from the points of the parameters, on their level; where that would not give back
/// the leader that it takes away, the leader stays.
bool CRemoveLeaderCmd::Apply(const CommandContext& context)
{
    return Remove(context, true);
}

/// A redo takes away the leader that the undo made from the points given, which the steps redone before it may have
/// fitted again to their callout in its last digits or more; its own undo makes it from those points once more.
bool CRemoveLeaderCmd::Reapply(const CommandContext& context)
{
    return Remove(context, false);
}

bool CRemoveLeaderCmd::Remove(const CommandContext& context, bool checksPoints)
{
    const auto callout = CalloutToChange(context);
    const auto leader = callout ? FindLeader(context, *callout) : nullptr;
    if (!leader)
        return false;
    if (!CanShowLeader(context))
        return Refuse(CommandCause_UnfitValue, LeaderCmd_Param_OverlayLevel, String(kLeaderLevel));
    if (checksPoints && !GivesBack(*leader))
        return false;

    WriteLeaderStyle(*leader, *this);
    DestroyLeader(context, *callout, *leader);
    return true;
}

ComPtr<ICurve2D2> CRemoveLeaderCmd::FindLeader(const CommandContext& context, IShape2D& callout)
{
    const auto model = context.FindMarkup<IDrawObject2D>(address_);
    if (!model) {
        Refuse(CommandCause_NoMarkup, LeaderCmd_Param_ID);
        return nullptr;
    }
    const auto additional = AdditionalLeadersOf(callout);
    const auto found = std::ranges::find_if(additional, [&](const auto& each) { return IsSameObject(each, model); });
    if (found != additional.end()) {
        index_ = found - additional.begin();
    } else if (IsSameObject(model, GetObject<ICurve2D2>(callout, &IShape2D::get_Leader))) {
        index_.reset();
    } else {
        const StringView role = RoleIn(callout, *model);
        Refuse(CommandCause_UnfitPart, LeaderCmd_Param_ID,
               role.empty() ? String(u"a markup that is no leader of the callout")
                            : u"the " + String(role) + u" of the callout, which is no leader");
        return nullptr;
    }
    // Only a polyline is made again by the undo.
    auto leader = Query<IPolyline2D>(model);
    if (!leader)
        Refuse(CommandCause_UnfitPart, LeaderCmd_Param_ID,
               u"a leader that is no polyline, which no undo could make again");
    return leader;
}

void CRemoveLeaderCmd::Revert(const CommandContext& context)
{
    const auto callout = FindCallout(context);
    const auto leader = callout ? MakeLeader(context, ModelClassOf(kind_)) : nullptr;
    if (!leader)
        return;
    FormatOf(*leader).SetBase(&FormatOf(*callout));
    if (index_) {
        InsertLeader(*callout, *leader, *index_);
    } else {
        leader->put_Lock(GetValue(*callout, &IDrawObject2D3::get_Lock), VARIANT_FALSE);
        Query<IShape2DModify3>(callout)->put_Leader(leader.Get());
    }
    // Drawn as a whole, the callout has the leader at its old depth.
    context.Show(ViewOf(*callout).Get());
}

/// A measurement comes back as one, from the points that its own copy would be made from.
ComPtr<IDataChangeCommand> MakeAddLeaderCmd(ICurve2D2& leader, const CloneTarget& target, MarkupId calloutId)
{
    const auto polyline = Query<IPolyline2D>(&leader);
    const auto clone = polyline ? CloneCommandOf(leader) : nullptr;
    if (!clone)
        return nullptr;
    auto command =
        MakeCommand(classes::AddLeaderCmd,
                    {{LeaderCmd_Param_ID, target.id},
                     {LeaderCmd_Param_ShapeID, calloutId},
                     {LeaderCmd_Param_OverlayLevel, target.level},
                     {LeaderCmd_Param_Page, target.page},
                     {LeaderCmd_Param_Cloud, GetValue(leader, &ICurve2D2::get_Cloud)},
                     {LeaderCmd_Param_Rotation, AngleOf(leader)},
                     {LeaderCmd_Param_IsSketch, Variant::Bool(GetValue(*polyline, &IPolyline2D::get_IsSketch))}});
    if (!command)
        return nullptr;
    CopyParam(clone.Get(), PolylineCmd_Param_Points, *command, LeaderCmd_Param_PointArray);
    CopyParam(clone.Get(), PolylineCmd_Param_Kind, *command, LeaderCmd_Param_Kind);
    WriteLeaderStyle(leader, *command);
    return command;
}

} // namespace vexal
