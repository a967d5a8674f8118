/*
 * Connects commands to the workspace while they run. AddView only queues a view with the sheet
 * current at that moment, and DrawQueuedViews later draws it there unless RemoveView came in
 * between. RunOnItsSheet puts a command on the page it names.
 */
#include "host/commands/context.h"

#include "host/viewer/workspace.h"

namespace vexal::host {

// The pointer returned holds no reference, so the caller must keep the context alive.
Context* Context::Of(IUnknown* context)
{
    return dynamic_cast<Context*>(Query<IReceiverContext>(context).Get());
}

HRESULT Context::AddView(IUnknown* object)
{
    auto view = Query<IDrawObjectView2D>(object);
    if (!view)
        return E_INVALIDARG;
    stillWanted_.insert(view.Get());
    queue_.emplace_back(std::move(view), &workspace.Current());
    return S_OK;
}

HRESULT Context::RemoveView(IUnknown* object)
{
    const auto view = Query<IDrawObjectView2D>(object);
    if (!view)
        return E_INVALIDARG;
    // The queue entry stays, and DrawQueuedViews passes over it.
    stillWanted_.erase(view.Get());
    // Read before DeStylize and put back after it, so the view keeps its place in the drawing
    // order.
    const int drawingPosition = GetValue(*view, &IDrawObjectView2D::get_SegmentIndex);
    view->DeStylize();
    return view->put_SegmentIndex(drawingPosition);
}

void Context::DrawQueuedViews()
{
    // The queue is emptied first, so a view added during Stylize waits for the next call and does
    // not disturb this loop.
    for (const auto& [view, sheet] : std::exchange(queue_, {})) {
        // Erasing also means that a view queued twice is drawn once.
        if (stillWanted_.erase(view.Get()) == 0)
            continue;
        const Workspace::Visit visit(workspace, sheet);
        view->Stylize();
    }
}

HRESULT Context::GetHostObject(VARIANT* editor)
{
    return ReturnVariant(Variant::ByRef<Editor>(&workspace), editor);
}

HRESULT Context::GetViewState(BSTR* first, BSTR* second)
{
    RETURN_IF_FAILED(ReturnText(workspace.Current().Name(), first));
    return ReturnText(workspace.GetViewText(), second);
}

HRESULT Context::SetViewState(BSTR first, BSTR)
{
    Sheet* sheet = workspace.Find(TextOf(first));
    if (sheet)
        workspace.Show(*sheet);
    return sheet ? S_OK : E_FAIL;
}

void RunOnItsSheet(IDataChangeCommand& command, CommandAction action, IUnknown* context)
{
    Variant page;
    command.get_AffectedPages(&page);
    // Lives to the end of the function, so the visit covers the action. Without a page name, or
    // with a foreign context, the current sheet stays.
    std::optional<Workspace::Visit> visit;
    if (Context* own = page.vt == VT_BSTR ? Context::Of(context) : nullptr)
        visit.emplace(own->workspace, own->workspace.Find(TextOf(page.bstrVal)));
    (command.*action)(context);
}

} // namespace vexal::host
