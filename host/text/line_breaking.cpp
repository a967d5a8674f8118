#include "host/text/line_breaking.h"

#include <numeric>
#include <optional>

namespace vexal::host {
namespace {

/// So that a text which just fits does not break over a rounding error.
constexpr double kSlack = 1e-6;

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

struct Break
{
    std::size_t end;
    std::optional<std::size_t> next; ///< none after the last line
};

Break FindBreak(StringView text, std::span<const double> widths, double limit, std::size_t begin)
{
    std::optional<Break> afterWord;
    std::size_t wordEnd = begin;
    double width = 0;
    for (std::size_t at = begin, next = 0; at < text.size(); at = next) {
        next = NextStop(text, at);
        if (IsLineEnd(text[at]))
            return {at, next};
        width = std::accumulate(&widths[at], widths.data() + next, width);
        if (IsBlank(text[at])) {
            if (wordEnd > begin)
                afterWord = {wordEnd, next};
        } else if (width > limit + kSlack && at > begin) {
            return afterWord.value_or(Break{at, at});
        } else {
            wordEnd = next;
        }
    }
    return {text.size(), std::nullopt};
}

} // namespace

std::vector<LineSpan> BreakLines(StringView text, std::span<const double> widths, double limit)
{
    std::vector<LineSpan> lines;
    for (std::optional<std::size_t> begin = 0; begin;) {
        const Break found = FindBreak(text, widths, limit, *begin);
        lines.push_back({*begin, found.end});
        begin = found.next;
    }
    return lines;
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
