/*
 * Supplies default answers for the host's commands, so that a derived class has to add little more
 * than Execute and Undo.
 */
#pragma once

#include "platform/com/com_object.h"
#include "platform/viewer/commands.h"

namespace vexal::host {

/// The base of the host's own commands, which have no parameters and name no page.
template <class I = IDataChangeCommand>
class HostCommand : public I
{
public:
    using Interfaces = InterfaceList<I>;

    // A command whose second run differs from its first must override this, as CommandGroup does.
    HRESULT Redo(IUnknown* context) override { return this->Execute(context); }
    HRESULT CaptureViewState(IUnknown*) override { return S_FALSE; }
    HRESULT RestoreViewState(IUnknown*) override { return S_FALSE; }
    HRESULT get_Param(ParamId, VARIANT*) override { return E_FAIL; }
    HRESULT put_Param(ParamId, VARIANT) override { return E_FAIL; }
    HRESULT get_Chatter(VARIANT_BOOL* chatter) override { return Return(VARIANT_FALSE, chatter); }
    HRESULT get_UndoKiller(VARIANT_BOOL* undoKiller) override { return Return(VARIANT_FALSE, undoKiller); }
    // The variant is left untouched, so RunOnItsSheet finds no page name and stays on the current
    // sheet.
    HRESULT get_AffectedPages(VARIANT*) override { return S_OK; }
    HRESULT get_IsDirtying(VARIANT_BOOL* dirtying) override { return Return(VARIANT_TRUE, dirtying); }
};

} // namespace vexal::host
