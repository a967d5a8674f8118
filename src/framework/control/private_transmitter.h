#pragma once

#include "platform/viewer/editor.h"

namespace vexal {

/// A transmitter with a receiver and a history of its own. Its commands run at once in the editor's context,
/// and the reviewer's undo history never hears of them.
class PrivateTransmitter
{
public:
    /// Does nothing when it is connected already.
    HRESULT Connect(Editor* editor);

    /// E_FAIL for a null command, or while not connected.
    HRESULT Transmit(IDataChangeCommand* command) const;

    /// Null while not connected.
    IUndoableExecutingReceiver* Receiver() const { return receiver_.Get(); }

private:
    ComPtr<IDataChangeCommandTransmitter> transmitter_;
    ComPtr<IUndoableExecutingReceiver> receiver_;
};

} // namespace vexal
