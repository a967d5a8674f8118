/*
 * Carries commands from a Transmitter to a Receiver, which runs them in its context and remembers
 * them as steps. UndoCommand and RedoCommand travel the same way but are only signals: the
 * receiver recognises their type and moves a step between its two lists instead of running them.
 */
#pragma once

#include "host/commands/context.h"
#include "host/commands/host_command.h"

namespace vexal::host {

/// Asks the receiver that gets it to take back its last step. Anywhere else it does nothing.
class UndoCommand : public HostCommand<>
{
public:
    static constexpr ClassInfo kClass{u"UndoCommand", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D06}"),
                                      kUndoCommandProgId};

    HRESULT Execute(IUnknown*) override { return S_FALSE; }
    HRESULT Undo(IUnknown*) override { return S_FALSE; }
};

/// The same for making that step again.
class RedoCommand : public UndoCommand
{
public:
    // Derives from UndoCommand for its empty methods only. Receive compares exact types, so the
    // two are not confused.
    static constexpr ClassInfo kClass{u"RedoCommand", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D07}"),
                                      kRedoCommandProgId};
};

class Receiver : public IUndoableExecutingReceiver
{
public:
    static constexpr ClassInfo kClass{u"Receiver", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D08}"), kReceiverProgId};
    using Interfaces = InterfaceList<IUndoableExecutingReceiver>;

    HRESULT SetContext(IReceiverContext* context) override
    {
        // The static_cast relies on each Context being created as a ComObject<Context>. For a
        // foreign object Of gives null.
        return Store(static_cast<ComObject<Context>*>(Context::Of(context)), context_);
    }
    HRESULT Receive(IDataChangeCommand* command) override;
    HRESULT get_CanUndo(VARIANT_BOOL* can) override { return Return(ToVariantBool(!done_.empty()), can); }
    HRESULT get_CanRedo(VARIANT_BOOL* can) override { return Return(ToVariantBool(!undone_.empty()), can); }

    std::size_t UndoSteps() const { return done_.size(); }
    std::size_t RedoSteps() const { return undone_.size(); }
    /// S_FALSE when there is no such step.
    HRESULT Undo() { return Shift(done_, undone_, &IDataChangeCommand::Undo); }
    HRESULT Redo() { return Shift(undone_, done_, &IDataChangeCommand::Redo); }
    void Forget();

private:
    /// The sheet is the one that a command without a page meant.
    struct Step
    {
        ComPtr<IDataChangeCommand> command;
        // Not owned, so a sheet must outlive the steps that name it, or Forget must be called
        // first.
        Sheet* sheet;
    };

    HRESULT Shift(std::vector<Step>& from, std::vector<Step>& to, CommandAction action);
    void Run(const Step& step, CommandAction action);

    ComPtr<ComObject<Context>> context_;
    // The newest step is at the back.
    std::vector<Step> done_;
    // The step undone last is at the back. After A, B, C and two undos, done_ holds A and undone_
    // holds C, B, so Redo takes B.
    std::vector<Step> undone_;
};

class Transmitter : public IDataChangeCommandTransmitter
{
public:
    static constexpr ClassInfo kClass{u"Transmitter", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D09}"),
                                      kTransmitterProgId};
    using Interfaces = InterfaceList<IDataChangeCommandTransmitter>;

    HRESULT SetReceiver(IUndoableExecutingReceiver* receiver) override { return Store(receiver, receiver_); }
    // Without a receiver the command is not run, and E_FAIL says so.
    HRESULT Transmit(IDataChangeCommand* command) override { return receiver_ ? receiver_->Receive(command) : E_FAIL; }

private:
    ComPtr<IUndoableExecutingReceiver> receiver_;
};

} // namespace vexal::host
