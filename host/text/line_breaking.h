#pragma once

#include "platform/com/strings.h"

#include <span>
#include <vector>

namespace vexal::host {

/// Where a line lies in its text, in UTF-16 units.
struct LineSpan
{
    std::size_t begin = 0;
    std::size_t end = 0; ///< before its line end, or before the blanks at which it was broken
};

/// Breaks at every line end, and wherever a line would grow wider than `limit`: after a blank if there is one, else
/// inside the word. There is always a line, and no line is broken before its first character.
std::vector<LineSpan> BreakLines(StringView text, std::span<const double> widths, double limit);

/// The neighbouring places that a caret may take: never inside a surrogate pair, nor between CR and LF.
std::size_t NextStop(StringView text, std::size_t offset);
std::size_t PreviousStop(StringView text, std::size_t offset);

} // namespace vexal::host
