#pragma once

#include "host/commands/host_command.h"
#include "host/document/sheet.h"

namespace vexal::host {

/// Locks or unlocks one markup. The library has no command for that.
class LockCommand : public HostCommand<>
{
public:
    LockCommand(Sheet& sheet, Viewer& viewer, MarkupId id, MarkupLock lock)
        : sheet_(sheet), viewer_(viewer), id_(id), lock_(lock)
    {}

    HRESULT Execute(IUnknown*) override { return SwapLock(); }
    HRESULT Undo(IUnknown*) override { return SwapLock(); }

private:
    HRESULT SwapLock();

    Sheet& sheet_;
    Viewer& viewer_;
    MarkupId id_;
    int lock_; ///< the one that the markup does not have now
};

} // namespace vexal::host
