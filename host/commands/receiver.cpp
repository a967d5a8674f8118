/*
 * Runs the commands it receives and keeps the undo and redo lists. Receive sorts out undo and redo
 * requests, runs anything else and then decides whether to record it; Shift moves recorded steps
 * between the lists.
 */
#include "host/commands/receiver.h"

#include "host/viewer/workspace.h"

#include <typeinfo>

namespace vexal::host {

HRESULT Receiver::Receive(IDataChangeCommand* command)
{
    if (!command || !context_)
        return command ? E_FAIL : E_POINTER;
    // By exact type: a dynamic_cast that fails searches every base of a library command, for every command received.
    const std::type_info& type = typeid(*command);
    if (type == typeid(ComObject<RedoCommand>))
        return Redo();
    if (type == typeid(ComObject<UndoCommand>))
        return Undo();

    // The sheet is noted before the run, since the command may show another.
    const Step step{command, &context_->workspace.Current()};
    Run(step, &IDataChangeCommand::Execute);
    if (GetValue(*command, &IDataChangeCommand::get_UndoKiller) != VARIANT_FALSE) {
        Forget();
    } else if (GetValue(*command, &IDataChangeCommand::get_Chatter) == VARIANT_FALSE) {
        // A new step makes the undone ones invalid, while chatter leaves both lists alone.
        undone_.clear();
        done_.push_back(step);
    }
    return S_OK;
}

HRESULT Receiver::Shift(std::vector<Step>& from, std::vector<Step>& to, CommandAction action)
{
    if (from.empty())
        return S_FALSE;
    // A copy, so the step stays valid even if the lists change while it runs.
    const Step step = to.emplace_back(std::move(from.back()));
    from.pop_back();
    Run(step, action);
    return S_OK;
}

void Receiver::Run(const Step& step, CommandAction action)
{
    const Workspace::Visit visit(context_->workspace, step.sheet);
    // The cast picks one of Context's several interface bases, as each of them leads to IUnknown.
    RunOnItsSheet(*step.command, action, static_cast<IReceiverContext*>(context_.Get()));
    context_->DrawQueuedViews();
}

void Receiver::Forget()
{
    done_.clear();
    undone_.clear();
}

} // namespace vexal::host
