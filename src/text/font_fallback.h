#pragma once

#include "platform/viewer/text_component.h"

namespace vexal {

/// Splits off each run of characters that its phrase's face lacks, and gives it the first installed face that has
/// them. This changes the text outside any command, and files are saved that way. It gives up at the first character
/// that no face has.
void ApplyPhraseFontFallback(ITextWrapper& wrapper);

} // namespace vexal
