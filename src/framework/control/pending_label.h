#pragma once

#include "platform/com/strings.h"

namespace vexal {

/// How the readout of a drag clone, which has no record, reaches the end of the drag that names the real markup.
/// There is one for the whole library, written and read on the viewer's thread.
struct PendingLabelInfo
{
    String readout;     ///< what a measurement drew last
    String controlName; ///< of the control that made the last modify command
};

PendingLabelInfo& GetPendingLabelInfo();
void ClearPendingLabelInfo();

/// The pending readout, empty for none. Reading it clears the pair.
String TakePendingReadout();

/// The resource string that a measurement's name starts with.
inline constexpr int kMeasurementNameString = 34000;

} // namespace vexal
