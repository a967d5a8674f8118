/*
 * Leads from the context that a command is given to the editor, its pages, overlays and markup
 * collection, and hides and shows views. The constructor looks up the resolver and the editor
 * once, and the other lookups start from these two and pass a missing link on as null. HiddenView
 * builds on Hide and Show to keep a view off the screen while its model changes.
 */
#include "framework/commands/command_context.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "interfaces/messages.h"
#include "platform/renderer/scene.h"
#include "platform/toolkit/command_tokens.h"

namespace vexal {
namespace {

ComPtr<IPageResolver> QueryCommandContext(IUnknown* context)
{
    return Query<IPageResolver>(Query<ICommandContextSource>(context));
}

} // namespace

CommandContext::CommandContext(IUnknown* context) : context_(context), resolver_(QueryCommandContext(context))
{
    // The editor counts only when the answer is exactly S_OK; after another success code such as
    // S_FALSE, editor_ stays null.
    Variant editor;
    if (resolver_ && resolver_->GetHostObject(&editor) == S_OK)
        editor_ = PointerIn<Editor>(editor);
}

MarkupService* CommandContext::GetContextSectionObject() const
{
    return CurrentMarkupService(editor_);
}

MarkupManager* CommandContext::QuerySectionObject() const
{
    MarkupService* service = GetContextSectionObject();
    return service ? service->GetMarkupManager() : nullptr;
}

ComPtr<IQzCollection> CommandContext::QuerySectionObjectForPage(StringView page) const
{
    // An empty descriptor can address a markup on the current page but gets no collection here, so
    // callers must be ready for null even when the markup exists.
    MarkupService* service = page.empty() ? nullptr : GetContextSectionObject();
    return service ? service->GetMarkupCollection() : nullptr;
}

ComPtr<IPage> CommandContext::QueryHostPage(StringView page) const
{
    return FindPage(editor_, page);
}

/// The overlay of the grips is wiped without a word to anyone, so no view may keep a segment there.
VexalOverlay* CommandContext::GetCommandOverlay(int level) const
{
    return level == kUiOverlay ? nullptr : CurrentOverlay(editor_, level);
}

ComPtr<IIdMapItem> CommandContext::FindItem(const MarkupAddress& address) const
{
    // Null has three causes here: no such page, an id that the page cannot resolve, or no model
    // under the resolved id.
    const auto page = QueryHostPage(address.page);
    const auto id = page ? page->ResolveId(address.id) : std::nullopt;
    return id ? page->GetItemModel(*id) : nullptr;
}

ComPtr<IMarkupRecord> CommandContext::FindRecord(const MarkupAddress& address) const
{
    const auto page = QueryHostPage(address.page);
    const auto id = page ? page->ResolveId(address.id) : std::nullopt;
    return id ? page->FindMarkupRecord(*id) : nullptr;
}

void CommandContext::Show(IDrawObjectView2D* view) const
{
    if (resolver_ && view)
        resolver_->AddView(view);
}

void CommandContext::Hide(IDrawObjectView2D* view) const
{
    if (resolver_ && view)
        resolver_->RemoveView(view);
}

void CommandContext::PostMarkupLockChange(IMarkupRecord& record) const
{
    Viewer* viewer = editor_ ? editor_->GetViewer() : nullptr;
    if (!viewer)
        return;
    // Without record data the list stays empty, and the message is still sent.
    std::vector<MarkupId> ids;
    if (const MarkupRecordData* data = record.GetObject())
        ids.push_back(data->markupId);
    MarkupLockChangeMessage message(std::move(ids));
    viewer->GetDispatcher().DispatchAppMessage(message);
}

void CommandContext::EnableSelectAll(bool enabled) const
{
    UiManager* ui = editor_ ? editor_->GetUiManager() : nullptr;
    // Compares first, so the item is touched only when its state really changes.
    if (ui && ui->IsItemEnabled(Notifications::Tokens::kSELECTALL) != enabled)
        ui->EnableItem(Notifications::Tokens::kSELECTALL, enabled);
}

HiddenView::HiddenView(const CommandContext& context, IDrawObject2D& model, Then then)
    : context_(context), toShow_(ViewOf(model))
{
    // The model's own view must be hidden before toShow_ may change to the callout's; the other
    // way round, the part would stay drawn while its model changes.
    context_.Hide(toShow_.Get());
    // A model that belongs to no callout keeps its own view as the one to show.
    if (const auto callout = then == Then::ShowItsCallout ? CalloutOf(model) : nullptr)
        toShow_ = ViewOf(*callout);
    if (then == Then::LeaveItHidden)
        toShow_ = nullptr;
}

HiddenView::~HiddenView()
{
    // Runs through the stored reference, so the CommandContext must outlive this object.
    context_.Show(toShow_.Get());
}

} // namespace vexal
