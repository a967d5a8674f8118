#pragma once

#include "interfaces/text.h"
#include "platform/viewer/text_component.h"

namespace vexal {

/// The one step that turns a text with the phrases `own` into the `edited` one: it renames the record, refits the
/// callout and the box, and exchanges the phrases. Null when any of that cannot be made.
ComPtr<IDataChangeCommandGroup> MakeCommitStep(IText2D& text, ITextWrapper& own, ITextWrapper& edited);

} // namespace vexal
