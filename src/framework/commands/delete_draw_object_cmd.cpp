#include "framework/commands/delete_draw_object_cmd.h"

#include "framework/commands/markup_removal.h"
#include "framework/model/model_access.h"

namespace vexal {
namespace {

int SegmentIndexOf(IDrawObject2D& model)
{
    const auto view = ViewOf(model);
    return view ? GetValue(*view, &IDrawObjectView2D::get_SegmentIndex) : -1;
}

/// A callout stands where the lowest of its parts does.
int DrawingPositionOf(IDrawObject2D& model)
{
    const auto callout = Query<IShape2D>(&model);
    if (!callout)
        return SegmentIndexOf(model);

    int lowest = -1;
    for (const auto& part : MainPartsOf(*callout))
        if (const int index = SegmentIndexOf(*part); index > 0 && (lowest < 0 || index < lowest))
            lowest = index;
    return lowest;
}

ComPtr<IDataChangeCommand> CloneCommandOf(IDrawObject2D& model)
{
    model.put_DoAddLabel(VARIANT_TRUE);
    ComPtr<IUnknown> command;
    model.MakeCloneCmd(command.Out(), -1, -1, VARIANT_TRUE);
    return Query<IDataChangeCommand>(command);
}

/// Of the markup, or of each part of a callout, that is a measurement.
std::vector<std::pair<MarkupId, TextOwners>> TextOwnersWithin(IDrawObject2D& model)
{
    std::vector<std::pair<MarkupId, TextOwners>> found;
    if (const auto owners = TextOwnersOf(model))
        found.emplace_back(IdOf(&model), *owners);
    if (const auto callout = Query<IShape2D>(&model))
        for (const auto& part : PartsOf(*callout))
            if (const auto owners = TextOwnersOf(*part))
                found.emplace_back(IdOf(part.Get()), *owners);
    return found;
}

/// A loaded markup has its label only in its record. Without one, re-creating it would search the whole sheet for a
/// default label, which the record's own then replaces.
void NameAfter(IMarkupRecord& record, IDataChangeCommand& clone)
{
    clone.put_Param(Cmd_Param_InstanceID, Variant(record.Get(RecordField::InstanceId)));
    Variant label;
    clone.get_Param(Cmd_Param_Label, &label);
    if (label.vt != VT_BSTR || TextOf(label.bstrVal).empty())
        clone.put_Param(Cmd_Param_Label, Variant(record.Get(RecordField::Label)));
}

} // namespace

HRESULT CDeleteDrawObjectCmd::get_AffectedPages(VARIANT* pages)
{
    if (address_.page.empty())
        return GeomCommandImpl::get_AffectedPages(pages);
    return Guarded([&] { return ReturnVariant(Variant(address_.page), pages); });
}

bool CDeleteDrawObjectCmd::ReadParams(const Params& params)
{
    address_.page = params.Text(Cmd_Param_Page).value_or(u"");
    if (!params.RequireAny(Cmd_Param_ID, address_.id))
        return false;
    KeepParamsAsRead();
    return true;
}

bool CDeleteDrawObjectCmd::Apply(const CommandContext& context)
{
    const auto model = FindAddressed(context);
    if (!model)
        return false;
    // Only a drag clone has no page, and nothing to come back. A real markup must leave its collection too.
    if (address_.page.empty())
        address_.page = PageOf(*model);
    if (!address_.page.empty() && !PrepareUndo(context, *model))
        return false;

    const auto record = context.FindRecord(address_);
    context.Hide(ViewOf(*model).Get());
    if (const auto callout = Query<IShape2D>(model))
        for (const auto& part : PartsOf(*callout))
            context.QueryHostPage(address_.page)->Remove(IdOf(part.Get()));
    RemoveFromPage(context, *model, address_.page);

    if (record)
        TakeRecord(context, *record);
    NoteEmptiedSection(context);
    return true;
}

bool CDeleteDrawObjectCmd::PrepareUndo(const CommandContext& context, IDrawObject2D& model)
{
    const auto markups = context.QuerySectionObjectForPage(address_.page);
    const auto index = markups ? markups->_Index2(&model) : std::nullopt;
    if (!index)
        return false;
    format_ = FormatOf(model).Clone();
    text_ = TextSnapshot::Of(model);
    const auto lockable = Query<IDrawObject2D3>(&model);
    if (lockable)
        lock_ = GetValue(*lockable, &IDrawObject2D3::get_Lock);
    // A redo finds the record's texts as an undo and a change of scale left them since the first Execute.
    textOwners_ = TextOwnersWithin(model);
    if (recreation_)
        return true;

    const auto clone = CloneCommandOf(model);
    const int drawingPosition = DrawingPositionOf(model);
    // A callout's own view stands where its lowest part does.
    if (const auto view = Query<IShape2D>(&model) ? ViewOf(model) : nullptr)
        view->put_SegmentIndex(drawingPosition);
    const auto reorder = MakeCommand(classes::ChangeIndexCmd, {{ChangeIndexCmd_Param_ID, IdOf(&model)},
                                                               {ChangeIndexCmd_Param_NewIndex, *index},
                                                               {ChangeIndexCmd_Param_SegmentIndex, drawingPosition},
                                                               {ChangeIndexCmd_Param_Page, address_.page}});
    if (!clone || !reorder)
        return false;
    if (const auto record = context.FindRecord(address_))
        NameAfter(*record, *clone);
    recreation_ = MakeGroup({clone, reorder});
    return static_cast<bool>(recreation_);
}

void CDeleteDrawObjectCmd::TakeRecord(const CommandContext& context, IMarkupRecord& record)
{
    if (MarkupManager* manager = context.QuerySectionObject())
        recordData_ = manager->TakeRecordData(record);
}

void CDeleteDrawObjectCmd::NoteEmptiedSection(const CommandContext& context)
{
    const auto markups = context.QuerySectionObjectForPage(address_.page);
    if (markups && markups->Count() == 0 && context.GetContextSectionObject()->CountMarkupSets() > 0)
        emptiedSection_ = true;
}

void CDeleteDrawObjectCmd::Revert(const CommandContext& context)
{
    if (!recreation_ || (emptiedSection_ && !ReopenSection(context)))
        return;
    recreation_->Execute(context.Get());
    if (const auto model = context.FindMarkup<IDrawObject2D3>(address_))
        RestoreWhatTheCloneLacks(context, *model);
    GiveRecordBack(context);
}

void CDeleteDrawObjectCmd::RestoreWhatTheCloneLacks(const CommandContext& context, IDrawObject2D3& model) const
{
    FormatOf(model).Adopt(*format_);
    if (text_) {
        text_->RestorePhrases(model);
        text_->RestoreBox(model);
    }
    for (const auto& [id, owners] : textOwners_)
        if (const auto measurement = context.FindMarkup<IDrawObject2D>({Variant(id), address_.page}))
            GiveTextOwners(*measurement, owners);
    // A markup comes back unlocked and anything else as new, which need not be how it was.
    if (lock_ && GetValue(model, &IDrawObject2D3::get_Lock) != *lock_)
        model.put_Lock(*lock_, VARIANT_FALSE);
}

/// The viewer may have let go of the markup set that lost its last markup; there is then nothing to come back to.
bool CDeleteDrawObjectCmd::ReopenSection(const CommandContext& context)
{
    MarkupService* service = context.GetContextSectionObject();
    if (!service)
        return false;
    const auto isOpen = service->IsMarkupSetOpen();
    if (!isOpen) {
        service->ResetMarkupSet();
        return false;
    }
    emptiedSection_ = !*isOpen;
    return true;
}

void CDeleteDrawObjectCmd::GiveRecordBack(const CommandContext& context)
{
    MarkupManager* manager = context.QuerySectionObject();
    const auto record = context.FindRecord(address_);
    if (recordData_ && manager && record && manager->GiveRecordData(std::move(recordData_), *record))
        record->NotifyRestored();
}

ComPtr<IDataChangeCommand> MakeDeleteCloneCmd(MarkupId cloneId)
{
    return MakeCommand(classes::DeleteDrawObjectCmd, {{Cmd_Param_ID, cloneId}});
}

} // namespace vexal
