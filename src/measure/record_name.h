#pragma once

#include "platform/viewer/record.h"

namespace vexal {

/// Names a measurement's record with the resource string `prefix` and its readout, and labels it so too unless the
/// reviewer has given it a label of its own.
void NameAfterReadout(IMarkupRecord& record, int prefix, StringView readout);

/// Whether its name is one that `NameAfterReadout` gives, rather than the reviewer's.
bool IsNamedAfterAReadout(IMarkupRecord& record, int prefix);

} // namespace vexal
