/*
 * Converts text between UTF-16 and UTF-8 one code point at a time, and orders and folds names by
 * the case of A to Z alone. The two Take functions shorten the view they are given by at least one
 * unit, which is what ends the conversion loops; malformed input yields U+FFFD instead of an
 * error.
 */
#include "platform/com/strings.h"

#include "platform/com/caseless.h"

#include <algorithm>
#include <compare>

namespace vexal {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

char32_t TakeUtf8(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start an overlong one, and
    // leads above 0xF4 pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the text and is read afresh: E2 41 gives
        // U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kShortestForm[] = {0, 0x80, 0x800, 0x10000};
    return code < kShortestForm[following] || code > 0x10FFFF || IsSurrogate(code) ? kReplacement : code;
}

} // namespace

char32_t TakeCodePoint(StringView& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first))
        return first;
    // A unit that is no low surrogate is not consumed, so it survives as the next character.
    if (first >= 0xDC00 || text.empty() || text.front() < 0xDC00 || text.front() > 0xDFFF)
        return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

std::string ToUtf8(StringView text)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        constexpr char32_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
        // U+20AC has two following bytes: the lead is E0 | 2 = E2, then come 82 and AC.
        bytes += static_cast<char>(kLead[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

String FromUtf8(std::string_view text)
{
    String units;
    // Enough for any input, as no sequence yields more units than it has bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeUtf8(text);
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

String ToString(std::int64_t number)
{
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

int Collate(StringView a, StringView b)
{
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) { return FoldLetter(x) <=> FoldLetter(y); });
    if (std::is_neq(order))
        return std::is_lt(order) ? -1 : 1;
    // The operands are swapped because "a" (0x61) has the higher code than "A" (0x41).
    return b.compare(a); // the same letters: lower case comes first
}

String FoldCase(StringView text)
{
    String folded(text);
    std::ranges::transform(folded, folded.begin(), FoldLetter);
    return folded;
}

} // namespace vexal
