#include "callouts/create_callout_cmd.h"

#include "framework/model/model_access.h"

#include <set>

namespace vexal {
namespace {

constexpr ParamId kRoles[] = {CreateShapeCmd_Param_TagID, CreateShapeCmd_Param_TargetID, CreateShapeCmd_Param_LeaderID,
                              CreateShapeCmd_Param_TextID};

PartRole RoleOf(ParamId param)
{
    switch (param) {
    case CreateShapeCmd_Param_TagID: return PartRole::Body;
    case CreateShapeCmd_Param_TargetID: return PartRole::Target;
    case CreateShapeCmd_Param_LeaderID: return PartRole::Leader;
    default: return PartRole::Text;
    }
}

void PutPart(IDrawObject2D& model, ParamId role, ICurve2D2* part)
{
    const auto callout = Query<IShape2DModify2>(&model);
    switch (role) {
    case CreateShapeCmd_Param_TagID: callout->put_Tag(part); break;
    case CreateShapeCmd_Param_TargetID: callout->put_Target(part); break;
    case CreateShapeCmd_Param_LeaderID: callout->put_Leader(part); break;
    default: callout->put_Text(Query<IText2D>(part).Get());
    }
}

} // namespace

bool CCreateShapeCmd::ReadParams(const Params& params)
{
    idParam_ = CreateShapeCmd_Param_ID;
    if (!params.RequireAny(CreateShapeCmd_Param_ID, address_.id)
        || !ReadLevel(params, CreateShapeCmd_Param_OverlayLevel)
        || !params.Require(CreateShapeCmd_Param_Page, address_.page)
        || !params.Require(CreateShapeCmd_Param_MarkupType, kind_))
        return false;

    for (const ParamId role : kRoles)
        if (const Variant* id = params.Find(role); id && id->vt != VT_EMPTY)
            parts_.push_back({role, {*id, address_.page}});
    const Variant* isMarkup = params.Find(CreateShapeCmd_Param_IsMarkup);
    isMarkup_ = !isMarkup || isMarkup->boolVal != VARIANT_FALSE;
    ReadRecordParams(params, CreateShapeCmd_Param_View);
    KeepParamsAsRead();
    return true;
}

std::vector<CCreateShapeCmd::NamedMarkup> CCreateShapeCmd::NamedMarkups() const
{
    auto named = CreateCommandImpl::NamedMarkups();
    for (const Part& part : parts_)
        named.push_back({part.address.id});
    return named;
}

/// A callout on the page without a collection stands by itself, as a drag clone does. A part listed among the shown
/// page's markups, or with a record of its own, would stay listed by itself: saved there as a part of no callout, and
/// its record taken.
bool CCreateShapeCmd::IsListedElsewhere(const CommandContext& context, const Part& part) const
{
    if (!address_.page.empty())
        return false;
    MarkupService* shown = context.GetContextSectionObject();
    const auto markups = shown ? shown->GetMarkupCollection() : nullptr;
    const auto curve = context.FindMarkup(part.address);
    return context.FindRecord(part.address) || (markups && markups->_Index2(curve.Get()));
}

/// Looks the parts over and notes where they stand, but takes none: a callout that is given up closes whatever it
/// holds. A part that the callout could not save, copy or give back whole in its role is refused.
bool CCreateShapeCmd::Build(const CommandContext& context, IDrawObject2D3&)
{
    std::set<MarkupId> taken;
    for (const Part& part : parts_) {
        const auto markup = context.FindMarkup(part.address);
        const auto curve = Query<ICurve2D2>(markup);
        if (!markup)
            return Refuse(CommandCause_NoMarkup, part.role);
        if (String unfit = WhyUnfitForRole(*markup, RoleOf(part.role)); !unfit.empty())
            return Refuse(CommandCause_UnfitPart, part.role, std::move(unfit));
        if (CalloutOf(*curve))
            return Refuse(CommandCause_UnfitPart, part.role, u"a part of a callout, which no other callout can take");
        if (!taken.insert(IdOf(curve.Get())).second)
            return Refuse(CommandCause_UnfitPart, part.role,
                          u"a markup that another parameter names as well, which takes one role only");
        if (IsListedElsewhere(context, part))
            return Refuse(CommandCause_UnfitPart, part.role,
                          u"a markup listed on the shown sheet or with a record of its own, which a callout given no "
                          u"page cannot take as a part");
    }
    // Where the parts stand, before the callout is drawn over them and before any leaves the list and moves up those
    // after it: its undo puts them back there.
    const auto markups = context.QuerySectionObjectForPage(address_.page);
    for (Part& part : parts_) {
        const auto curve = context.FindMarkup(part.address);
        part.listedAt = markups ? markups->_Index2(curve.Get()) : std::nullopt;
        const auto view = ViewOf(*curve);
        part.drawnAt = view ? GetValue(*view, &IDrawObjectView2D::get_SegmentIndex) : -1;
    }
    return true;
}

void CCreateShapeCmd::OnPlaced(const CommandContext& context, IDrawObject2D3& model)
{
    const auto markups = context.QuerySectionObjectForPage(address_.page);
    for (Part& part : parts_) {
        const auto curve = context.FindMarkup<ICurve2D2>(part.address);
        part.ownFormat = FormatOf(*curve).Clone();
        FormatOf(*curve).SetBase(&FormatOf(model));
        PutPart(model, part.role, curve.Get());
        // A leader points from its body, as it does when a file brings it in a callout.
        if (const auto polyline = Query<IPolyline2DRole>(curve); polyline && RoleOf(part.role) == PartRole::Leader) {
            part.polylineRole = GetValue(*polyline, &IPolyline2DRole::get_Polyline2DRole);
            polyline->put_Polyline2DRole(Polyline2DRole_Leader);
        }
        // Asked only of a part, which makes its control as one; the callout's lock then replaces it until undo.
        part.lock = GetValue(*curve, &IDrawObject2D3::get_Lock);
        if (!part.listedAt || Failed(markups->_DeleteItem(curve.Get())))
            part.listedAt = std::nullopt;
        TakeRecordOf(context, part);
    }
    if (isMarkup_)
        AddRecord(context, *Query<IShape2D>(&model));
    else
        model.put_IsMarkup(VARIANT_FALSE); // which its save and its copies keep
}

/// A callout goes by what it says; only one that says nothing gets a numbered label.
void CCreateShapeCmd::AddRecord(const CommandContext& context, IShape2D& callout)
{
    const auto text = GetObject<IText2D>(callout, &IShape2D::get_Text);
    const String contents = text ? GetText(*text, &IText2D::get_String) : label_;
    const StringView type = NameOfKind(kind_);
    const String label = contents.empty() ? DefaultLabelOf(callout, address_.page, type) : contents;
    if (const auto record = AddMarkupRecord(
            context, callout, {.type = type, .category = kCalloutCategory, .label = label, .name = contents}))
        record->Set(RecordField::LabelFromName, contents.empty() ? u"0" : u"1");
}

/// A part is saved inside its callout, which has the only record: one of its own would be lost by a save, while the
/// part went on naming it.
void CCreateShapeCmd::TakeRecordOf(const CommandContext& context, Part& part)
{
    const auto page = context.QueryHostPage(part.address.page);
    const auto record = context.FindRecord(part.address);
    MarkupManager* manager = context.QuerySectionObject();
    const auto item = context.FindMarkup<IIdMapItem>(part.address);
    if (!page || !record || !manager || !item)
        return;
    part.instanceId = record->Get(RecordField::InstanceId);
    part.record = manager->TakeRecordData(*record);
    // Only letting go of the id lets go of the link to the record.
    const MarkupId id = IdOf(item.Get());
    page->Remove(id);
    page->Add(id, item.Get());
}

void CCreateShapeCmd::GiveRecordBack(const CommandContext& context, Part& part)
{
    const auto page = context.QueryHostPage(part.address.page);
    MarkupManager* manager = context.QuerySectionObject();
    const auto item = context.FindMarkup<IIdMapItem>(part.address);
    if (!part.record || !page || !manager || !item)
        return;
    const auto [record, handle] = manager->CreateRecord(NewRecord{part.instanceId, {}, {}, {}, {}, {}, {}});
    if (record && manager->GiveRecordData(std::move(part.record), *record)
        && Succeeded(page->LinkRecord(IdOf(item.Get()), record.Get())))
        record->NotifyRestored();
    part.record.reset();
}

void CCreateShapeCmd::OnRemoving(const CommandContext& context, IDrawObject2D3& model)
{
    const auto markups = context.QuerySectionObjectForPage(address_.page);
    for (Part& part : parts_) {
        const auto curve = context.FindMarkup<ICurve2D2>(part.address);
        if (!curve || !IsSameObject(CalloutOf(*curve), &model))
            continue;
        PutPart(model, part.role, nullptr);
        Query<IDrawObjectModify2D>(curve)->put_Parent(nullptr);
        curve->put_Lock(part.lock, VARIANT_FALSE);
        if (const auto polyline = Query<IPolyline2DRole>(curve); polyline && part.polylineRole)
            polyline->put_Polyline2DRole(*part.polylineRole);
        FormatOf(*curve).Adopt(*part.ownFormat);
        GiveRecordBack(context, part);

        // Neither the halo of its status nor the selection colour outlasts the callout.
        const auto view = Query<IDrawObjectView2D2>(ViewOf(*curve));
        view->SetStatusHighlightInfo(0, 0, 0, 0, 0);
        view->SetHighlightInfo(0, 0, 0, 0, 0);
        if (part.drawnAt >= 0)
            view->put_SegmentIndex(part.drawnAt);
        context.Show(view.Get());
    }
    if (markups)
        ListPartsWhereTheyStood(context, *markups);
}

/// From the first place to the last, so that each part goes back between the markups that it stood between.
void CCreateShapeCmd::ListPartsWhereTheyStood(const CommandContext& context, IQzCollection& markups)
{
    std::vector<const Part*> listed;
    for (const Part& part : parts_)
        if (part.listedAt)
            listed.push_back(&part);
    std::ranges::sort(listed, {}, [](const Part* part) { return *part->listedAt; });
    for (const Part* part : listed)
        if (const auto curve = context.FindMarkup<ICurve2D2>(part->address))
            markups._InsertAt(std::min(*part->listedAt, markups.Count() + 1), curve.Get(), address_.page);
}

} // namespace vexal
