/*
 * Locks or unlocks a markup by trading its lock for the stored one, so executing and undoing are
 * the same swap.
 */
#include "host/editing/lock_command.h"

#include "interfaces/messages.h"

namespace vexal::host {

HRESULT LockCommand::SwapLock()
{
    const auto markup = Query<IDrawObject2D3>(sheet_.Models().GetItemModel(id_));
    if (!markup)
        return E_FAIL;
    markup->put_Lock(std::exchange(lock_, GetValue(*markup, &IDrawObject2D3::get_Lock)), VARIANT_FALSE);
    viewer_.GetDispatcher().DispatchAppMessage(MarkupLockChangeMessage({id_}));
    return S_OK;
}

} // namespace vexal::host
