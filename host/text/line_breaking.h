#pragma once

#include "platform/com/strings.h"

#include <optional>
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

/// One line as `BreakLines` breaks it.
struct BrokenLine
{
    LineSpan span;
    std::optional<std::size_t> next; ///< where the next line begins; none after the last
    /// The characters before this decided the break, and only they: a text that is the same up to here breaks the line
    /// the same. The end of text for the last line, which any character added behind would lengthen.
    std::size_t decidedBy = 0;
};

/// Where the breaking of a line stands before the character at `at`. Breaking goes on from here as it would have from
/// the start of the line, for as long as the text up to and including that character stays the same.
struct LineScan
{
    std::size_t begin = 0;
    std::size_t at = 0;
    double width = 0;
    std::size_t wordEnd = 0;
    /// The end of the line when it is broken after its last whole word, and where the next line then begins.
    std::optional<std::pair<std::size_t, std::size_t>> afterWord;

    static LineScan StartOf(std::size_t begin) { return {begin, begin, 0, begin, std::nullopt}; }
};

/// Breaks a line on from `scan`, and adds to `marks` where it stood every few characters, to go on from later.
BrokenLine BreakLine(StringView text, std::span<const double> widths, double limit, LineScan scan,
                     std::vector<LineScan>* marks = nullptr);

/// The neighbouring places that a caret may take: never inside a surrogate pair, nor between CR and LF.
std::size_t NextStop(StringView text, std::size_t offset);
std::size_t PreviousStop(StringView text, std::size_t offset);

} // namespace vexal::host
