#include "host/text/line_breaking.h"

#include <limits>
#include <numeric>

namespace vexal::host {
namespace {

/// So that a text which just fits does not break over a rounding error.
constexpr double kSlack = 1e-6;

/// Few enough that going on from a mark costs little, many enough that the marks of a long line cost little.
constexpr std::size_t kStopsBetweenMarks = 32;

bool IsBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

bool IsLineEnd(char16_t unit)
{
    return unit == u'\r' || unit == u'\n';
}

bool IsInsideCharacter(StringView text, std::size_t offset)
{
    if (offset == 0 || offset >= text.size())
        return false;
    const auto isPair = (text[offset - 1] & 0xFC00) == 0xD800 && (text[offset] & 0xFC00) == 0xDC00;
    return isPair || text.substr(offset - 1, 2) == u"\r\n";
}

} // namespace

std::vector<LineSpan> BreakLines(StringView text, std::span<const double> widths, double limit)
{
    std::vector<LineSpan> lines;
    for (std::optional<std::size_t> begin = 0; begin;) {
        const BrokenLine line = BreakLine(text, widths, limit, LineScan::StartOf(*begin));
        lines.push_back(line.span);
        begin = line.next;
    }
    return lines;
}

/// A break at `at` is decided by that character and the one behind it, which may pair with it.
BrokenLine BreakLine(StringView text, std::span<const double> widths, double limit, LineScan scan,
                     std::vector<LineScan>* marks)
{
    const std::size_t begin = scan.begin;
    for (std::size_t next = 0, stops = 0; scan.at < text.size(); scan.at = next, ++stops) {
        if (marks && stops > 0 && stops % kStopsBetweenMarks == 0)
            marks->push_back(scan);
        const std::size_t at = scan.at;
        next = NextStop(text, at);
        if (IsLineEnd(text[at]))
            return {{begin, at}, next, at + 2};
        scan.width = std::accumulate(&widths[at], widths.data() + next, scan.width);
        if (IsBlank(text[at])) {
            if (scan.wordEnd > begin)
                scan.afterWord = {scan.wordEnd, next};
        } else if (scan.width > limit + kSlack && at > begin) {
            const auto [end, following] = scan.afterWord.value_or(std::pair{at, at});
            return {{begin, end}, following, at + 2};
        } else {
            scan.wordEnd = next;
        }
    }
    return {{begin, text.size()}, std::nullopt, std::numeric_limits<std::size_t>::max()};
}

std::size_t NextStop(StringView text, std::size_t offset)
{
    return offset >= text.size() ? text.size() : offset + (IsInsideCharacter(text, offset + 1) ? 2 : 1);
}

std::size_t PreviousStop(StringView text, std::size_t offset)
{
    return offset == 0 ? 0 : offset - (IsInsideCharacter(text, offset - 1) ? 2 : 1);
}

} // namespace vexal::host
