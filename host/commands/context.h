#pragma once

#include "interfaces/view.h"
#include "platform/com/com_object.h"
#include "platform/viewer/command_context.h"
#include "platform/viewer/commands.h"

#include <unordered_set>
#include <vector>

namespace vexal::host {

class Sheet;
class Workspace;

/// What commands get as their context, from every receiver.
class Context : public IReceiverContext,
                public ICommandContextSource,
                public IPageResolver,
                public ICommandViewState,
                public IUpdateSuppression
{
public:
    using Interfaces =
        InterfaceList<IReceiverContext, ICommandContextSource, IPageResolver, ICommandViewState, IUpdateSuppression>;

    explicit Context(Workspace& owner) : workspace(owner) {}

    /// Null for any other object.
    static Context* Of(IUnknown* context);

    HRESULT AddView(IUnknown* view) override;
    HRESULT RemoveView(IUnknown* view) override;
    HRESULT GetHostObject(VARIANT* editor) override;
    /// The sheet's name and the view text.
    HRESULT GetViewState(BSTR* first, BSTR* second) override;
    HRESULT SetViewState(BSTR first, BSTR second) override;
    // The host has neither a list of records nor a window to update.
    HRESULT SetModified(VARIANT_BOOL) override { return S_OK; }
    HRESULT NotifyModified() override { return S_OK; }
    HRESULT SuppressUpdate(VARIANT_BOOL) override { return S_OK; }

    /// Commands show a view before its model is complete, so drawing waits for the end of the step.
    void DrawQueuedViews();

    Workspace& workspace;

private:
    std::vector<std::pair<ComPtr<IDrawObjectView2D>, Sheet*>> queue_;
    std::unordered_set<IDrawObjectView2D*> stillWanted_;
};

using CommandAction = HRESULT (IDataChangeCommand::*)(IUnknown*);

/// The library finds collection and scene through the current sheet, so that is the command's own while it runs.
void RunOnItsSheet(IDataChangeCommand& command, CommandAction action, IUnknown* context);

} // namespace vexal::host
