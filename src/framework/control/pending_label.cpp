/*
 * Keeps one shared readout, which is created on first use and emptied as it is taken.
 */
#include "framework/control/pending_label.h"

#include <utility>

namespace vexal {

PendingLabelInfo& GetPendingLabelInfo()
{
    static PendingLabelInfo pending;
    return pending;
}

void ClearPendingLabelInfo()
{
    GetPendingLabelInfo() = {};
}

String TakePendingReadout()
{
    return std::exchange(GetPendingLabelInfo(), {}).readout;
}

} // namespace vexal
