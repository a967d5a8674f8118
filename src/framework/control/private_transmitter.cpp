/*
 * Creates a transmitter and a receiver, links them and passes commands to the transmitter. Connect
 * builds the pair in a local object and stores it only once the two are linked, so a failed call
 * leaves this one unconnected.
 */
#include "framework/control/private_transmitter.h"

#include "platform/com/activation.h"

namespace vexal {

HRESULT PrivateTransmitter::Connect(Editor* editor)
{
    if (transmitter_)
        return S_OK;
    PrivateTransmitter made;
    RETURN_IF_FAILED(CreateInstance(kTransmitterProgId, made.transmitter_));
    RETURN_IF_FAILED(CreateInstance(kReceiverProgId, made.receiver_));
    if (!editor)
        return E_FAIL;

    // The context is optional: a source without IReceiverContext does not stop the connection.
    if (const auto context = Query<IReceiverContext>(editor->GetCommandContextSource()))
        made.receiver_->SetContext(context.Get());
    RETURN_IF_FAILED(made.transmitter_->SetReceiver(made.receiver_.Get()));
    return Store(made, *this);
}

HRESULT PrivateTransmitter::Transmit(IDataChangeCommand* command) const
{
    // The command may close this transmitter's owner.
    const auto transmitter = transmitter_;
    return transmitter && command ? transmitter->Transmit(command) : E_FAIL;
}

} // namespace vexal
