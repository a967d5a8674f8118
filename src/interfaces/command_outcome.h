#pragma once

#include "platform/viewer/commands.h"

namespace vexal {

/// What became of a command of the library. Execute answers S_OK whether or not the command could act, as a
/// transmitter expects; a viewer that tells its user of a command that changed nothing asks here.
struct ICommandOutcome : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{48F41418-3674-402F-B758-7D293B0C6166}");

    /// VARIANT_TRUE once an Execute has acted, so that the command has a change to undo. A command that could not
    /// read its parameters, or found nothing to change, has not.
    virtual HRESULT get_HasActed(VARIANT_BOOL* acted) = 0;

    // What the last Execute read, for a viewer to tell why it changed nothing by what it sees itself: its pages, its
    // markups and the parameters that it set. Each counts from 0 and answers S_FALSE past the last.

    /// The `index`th parameter that was there in another VARIANT type than the one read, and the type that was read.
    virtual HRESULT GetMistypedParam(LONG index, ParamId* id, VARTYPE* wanted) = 0;
    /// The `index`th markup id that was read, as it was given, and whether it is that of a markup to make, which must
    /// be free on the command's page, rather than of one to find there.
    virtual HRESULT GetNamedMarkup(LONG index, VARIANT* id, VARIANT_BOOL* isNew) = 0;
};

} // namespace vexal
