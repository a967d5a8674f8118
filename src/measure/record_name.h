#pragma once

#include "platform/viewer/record.h"

namespace vexal {

/// The resource string that an angle's readout name begins with.
constexpr int kAngleNameString = 526;

/// Names a measurement's record with the resource string `prefix` and its readout, and labels it so too unless the
/// reviewer has given it a label of its own.
void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout);

/// Whether the record bears a readout name (none, the prefix alone, or the prefix and a readout) that `readout` has
/// outdated: as its name, or as a label that follows the name.
bool HasOutdatedReadoutName(IMarkupRecord& record, int prefix, StringView readout);

/// Brings each readout name of the record up to `readout`. A name or label that the reviewer gave stays as it is.
void RenewReadoutName(IMarkupRecord& record, int prefix, StringView readout);

} // namespace vexal
