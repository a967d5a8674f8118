#pragma once

#include "platform/com/variant.h"

namespace vexal {

/// What became of a command of the library. Execute answers S_OK whether or not the command could act, as a
/// transmitter expects; a viewer that tells its user of a command that changed nothing asks here.
struct ICommandOutcome : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{48F41418-3674-402F-B758-7D293B0C6166}");

    /// VARIANT_TRUE once an Execute has acted, so that the command has a change to undo. A command that could not
    /// read its parameters, or found nothing to change, has not.
    virtual HRESULT get_HasActed(VARIANT_BOOL* acted) = 0;
};

} // namespace vexal
