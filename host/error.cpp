#include "host/error.h"

#include <optional>

namespace vexal::host {
namespace {

/// The escape of a control character, as JSON writes it; empty for any other character.
std::string EscapeOf(char32_t c)
{
    constexpr std::pair<char32_t, std::string_view> kShort[] = {
        {u'\b', "\\b"}, {u'\f', "\\f"}, {u'\n', "\\n"}, {u'\r', "\\r"}, {u'\t', "\\t"}};
    for (const auto& [character, escape] : kShort)
        if (c == character)
            return std::string(escape);
    if (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0) && c != 0x2028 && c != 0x2029)
        return {};
    constexpr char kDigits[] = "0123456789abcdef";
    return {'\\', 'u', kDigits[(c >> 12) & 15], kDigits[(c >> 8) & 15], kDigits[(c >> 4) & 15], kDigits[c & 15]};
}

/// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
}

/// The character of a sequence of UTF-8; a byte that is not of one stands for itself.
char32_t CharacterOf(std::string_view sequence)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(sequence[at]) & 0x3fu; };
    const auto lead = static_cast<unsigned char>(sequence[0]);
    switch (sequence.size()) {
    case 2: return (lead & 0x1fu) << 6 | byte(1);
    case 3: return (lead & 0x0fu) << 12 | byte(1) << 6 | byte(2);
    case 4: return (lead & 0x07u) << 18 | byte(1) << 12 | byte(2) << 6 | byte(3);
    default: return lead;
    }
}

/// The text escaped, as far as a message shows it, and how many characters the whole has where it is cut.
struct Escape
{
    std::string shown;
    std::optional<std::size_t> cutFrom;
};

Escape Escaped(std::string_view text, bool isQuoted)
{
    Escape escape;
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < text.size() && characters < kLongestShown; ++characters) {
        const std::string_view sequence = text.substr(at, SequenceLength(static_cast<unsigned char>(text[at])));
        at += sequence.size();
        if (const std::string escaped = EscapeOf(CharacterOf(sequence)); !escaped.empty())
            escape.shown += escaped;
        else if (isQuoted && (sequence == "\"" || sequence == "\\"))
            escape.shown += std::string{'\\', sequence[0]};
        else
            escape.shown += sequence;
    }
    if (at == text.size())
        return escape;
    for (; at < text.size(); at += SequenceLength(static_cast<unsigned char>(text[at])))
        ++characters;
    escape.cutFrom = characters;
    return escape;
}

/// The note after a text that is cut.
std::string CutNote(const Escape& escape)
{
    return escape.cutFrom ? "... (" + std::to_string(*escape.cutFrom) + " characters)" : "";
}

} // namespace

std::string Shown(std::string_view text)
{
    const Escape escape = Escaped(text, false);
    return escape.shown + CutNote(escape);
}

std::string Quoted(std::string_view text)
{
    const Escape escape = Escaped(text, true);
    return '"' + escape.shown + '"' + CutNote(escape);
}

} // namespace vexal::host
