/*
 * Creates a markup in steps that derived commands fill in. Apply makes the model, Prepare checks
 * page, id and overlay, Build shapes it, and Place puts it on the page and into the collection
 * before it is shown. A failure before or in Place closes the model and leaves the page without
 * it. AddMarkupRecord gives a markup its record and keeps the handle in record_, which Revert
 * needs to remove the record after the markup.
 */
#include "framework/commands/create_command_impl.h"

#include "framework/commands/date_stamp.h"
#include "framework/commands/markup_removal.h"
#include "framework/environment/resource_strings.h"
#include "framework/model/model_access.h"
#include "framework/model/pass_through_attributes.h"
#include "platform/com/activation.h"

namespace vexal {
namespace {

constexpr int kCreatedString = 239;

/// "[reviewer  date  time  (time GMT)]", a line break, and "Created."
String CreationNote(StringView reviewer)
{
    Bstr date;
    Bstr time;
    Bstr gmt;
    MakeDateStamp(date.Out(), time.Out(), gmt.Out());

    String note = u"[";
    note.append(reviewer).append(u"  ").append(date.View()).append(u"  ").append(time.View());
    note.append(u"  (").append(gmt.View()).append(u")]\r\n").append(LoadResourceString(kCreatedString)).append(u".");
    return note;
}

} // namespace

bool CreateCommandImpl::ReadLevel(const Params& params, ParamId levelParam)
{
    // Remembered so that Prepare can name this parameter when the level turns out to have no
    // overlay.
    levelParam_ = levelParam;
    return params.RequireShort(levelParam, level_);
}

void CreateCommandImpl::ReadRecordParams(const Params& params, ParamId viewParam)
{
    // None of the three is required. An instance id that stays empty is made up later in
    // AddMarkupRecord.
    params.Read(Cmd_Param_InstanceID, instanceId_);
    params.Read(viewParam, viewText_);
    params.Read(Cmd_Param_Label, label_);
}

VARIANT_BOOL CreateCommandImpl::ReadIsMarkup(const Params& params, ParamId id, StringView markupType)
{
    // A flag that was given decides; without one, a markup type that is not empty counts as yes.
    // Whether it was given is kept for GetsARecord, so this must run first.
    const std::optional<VARIANT_BOOL> said = params.Flag(id);
    saysIfMarkup_ = said.has_value();
    return said.value_or(markupType.empty() ? VARIANT_FALSE : VARIANT_TRUE);
}

bool CreateCommandImpl::GetsARecord(VARIANT_BOOL isMarkup) const
{
    // On a named page, a flag given as false still leads to a record if NamesARecord says so; a
    // flag left out does not.
    return IsOnNamedPage() && (isMarkup == VARIANT_TRUE || (saysIfMarkup_ && NamesARecord()));
}

String CreateCommandImpl::GiveLabel(IDrawObject2D3& model, StringView markupType) const
{
    // A label from the parameters goes before the default. It is returned even if the model cannot
    // take one, so that the caller can still use it.
    String label = label_.empty() ? DefaultLabelOf(model, address_.page, markupType) : label_;
    if (const auto labelled = Query<IDrawObjectModify2D2>(&model))
        labelled->put_Label(Bstr(label));
    return label;
}

ComPtr<IMarkupRecord> CreateCommandImpl::AddMarkupRecord(const CommandContext& context, IDrawObject2D3& model,
                                                         const RecordTexts& texts,
                                                         const std::function<HRESULT(IMarkupRecord&)>& complete)
{
    model.put_Lock(Lock_Unlocked, VARIANT_FALSE);

    const auto page = context.QueryHostPage(address_.page);
    MarkupManager* manager = context.QuerySectionObject();
    if (!page || !manager)
        return nullptr;
    // A new instance id is kept in the member, so a Redo, which does not read the parameters
    // again, gives the new record the same id.
    if (instanceId_.empty())
        instanceId_ = page->NewInstanceId();

    const String note = CreationNote(manager->GetName());
    auto [record, handle] = manager->CreateRecord({.instanceId = instanceId_,
                                                   .label = texts.label,
                                                   .notes = note,
                                                   .name = texts.name,
                                                   .view = viewText_,
                                                   .category = texts.category,
                                                   .type = texts.type});
    // Kept for Revert, which hands it back to the manager.
    record_ = std::move(handle);
    if (!record || Failed(page->LinkRecord(IdOf(&model), record.Get())))
        return nullptr;
    // Runs once the record is linked and before the lock change is posted, so receivers of that
    // message find the record filled in. A failure here makes the whole call answer null.
    if (complete && Failed(Guarded([&, &filled = *record] { return complete(filled); })))
        return nullptr;
    context.PostMarkupLockChange(*record);
    return std::move(record);
}

bool CreateCommandImpl::Apply(const CommandContext& context)
{
    const auto model = Create<IDrawObject2D3>(ModelClass());
    if (!model)
        return false;
    // Build runs only after Prepare has succeeded, so it can count on the page, a free id and an
    // existing overlay.
    const bool isBuilt = Prepare(context, *model) && Build(context, *model);
    if (isBuilt)
        HandOverAttributes(*model);
    // Place takes the markup off the page again when it fails there, so the model can be closed in
    // either case.
    if (!isBuilt || !Place(context, *model)) {
        model->Close();
        return false;
    }
    // Drawn only once the markup has its place; OnPlaced follows whether or not it is visible.
    if (visible_ == VARIANT_TRUE)
        context.Show(ViewOf(*model).Get());
    OnPlaced(context, *model);
    return true;
}

bool CreateCommandImpl::Prepare(const CommandContext& context, IDrawObject2D3& model)
{
    // Checked before the kind builds anything, so that a refused creation has nothing to take back.
    const auto page = context.QueryHostPage(address_.page);
    // Without a page the id is empty too, so the page is tested first; otherwise a missing page
    // would be reported as an unfit id.
    const auto id = page ? page->ResolveId(address_.id) : std::nullopt;
    if (!page)
        return Refuse(CommandCause_NoPage, PageParam().value_or(Cmd_Param_Page));
    if (!id)
        return Refuse(CommandCause_UnfitValue, idParam_, u"a markup id, a whole number above 0");
    // Redo passes through this test as well, so it succeeds only if Revert has freed the id.
    if (page->GetItemModel(*id))
        return Refuse(CommandCause_IdTaken, idParam_);
    // Null stands for a level without an overlay and also for kUiOverlay, which GetCommandOverlay
    // holds back.
    if (!context.GetCommandOverlay(level_))
        return Refuse(CommandCause_UnfitValue, levelParam_,
                      u"the level of one of the viewer's overlays for markups, which the grips' is not");

    model.put_Editor(Variant::ByRef<Editor>(context.GetContextHostObject()));
    const auto view = ViewOf(model);
    if (!view)
        return false;
    view->put_OverlayLevel(level_);
    view->put_pageDescriptor(Bstr(address_.page));

    FormatOf(model).ReadChangeParams(this);
    return true;
}

/// What a copy brings along is exact, and so overrides what `Build` has worked out or cut to 16 bits.
void CreateCommandImpl::HandOverAttributes(IDrawObject2D3& model) const
{
    if (const Variant* attributes = Parameters().Find(Cmd_Param_PassThroughAttributes))
        PassThroughAttributes::HandOver(*attributes, *Query<IPersistable2>(&model));
}

bool CreateCommandImpl::Place(const CommandContext& context, IDrawObject2D3& model) const
{
    // Prepare has found this page and resolved this id earlier in the same Apply, so neither is
    // tested again.
    const auto page = context.QueryHostPage(address_.page);
    const MarkupId id = page->ResolveId(address_.id).value_or(0);
    if (Failed(page->Add(id, Query<IIdMapItem>(&model).Get())))
        return false;
    // With an empty descriptor the markup is on the page but enters no collection, and the
    // creation still counts as done.
    if (!IsOnNamedPage())
        return true;

    // A page that the viewer keeps no collection for still takes the markup.
    const auto markups = context.QuerySectionObjectForPage(address_.page);
    if (!markups)
        return true;
    // Takes back the Add above, so that a refused markup does not keep its id occupied on the
    // page.
    if (Failed(markups->_Add(&model, address_.page))) {
        page->Remove(id);
        return false;
    }
    context.EnableSelectAll(true);
    return true;
}

void CreateCommandImpl::Revert(const CommandContext& context)
{
    MarkupManager* manager = context.QuerySectionObject();
    const auto model = context.FindMarkup<IDrawObject2D3>(address_);
    // If either is gone, nothing is taken back, not even the part that could be.
    if (!manager || !model)
        return;

    // The order matters: the view goes first, OnRemoving still finds the model on its page, and
    // the record is removed last.
    context.Hide(ViewOf(*model).Get());
    OnRemoving(context, *model);
    RemoveFromPage(context, *model, address_.page);
    if (record_)
        manager->RemoveRecord(std::move(record_));
}

} // namespace vexal
