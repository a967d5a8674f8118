/*
 * Turns UTF-16 text into names and values that XML can hold, and back. Units that cannot stand
 * there become escapes of four hex digits, and `FromXmlText` undoes them in one pass from the
 * left. An underscore that would look like the start of an escape is escaped itself: "_x0041_" is
 * written "_x005F_x0041_" and does not come back as "A".
 */
#include "host/files/xml_text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vexal::host {
namespace {

// "_x", four digits and "_".
constexpr std::size_t kEscapeLength = 7;
constexpr StringView kHexDigits = u"0123456789ABCDEF";

std::optional<char16_t> EscapedUnitAt(StringView text)
{
    if (text.size() < kEscapeLength || !text.starts_with(u"_x") || text[kEscapeLength - 1] != u'_')
        return std::nullopt;
    std::size_t unit = 0;
    for (const char16_t digit : text.substr(2, 4)) {
        // Only capital digits count, as only those are written; "_x000a_" stays the text that it
        // is.
        if (kHexDigits.find(digit) == StringView::npos)
            return std::nullopt;
        unit = unit * 16 + kHexDigits.find(digit);
    }
    return static_cast<char16_t>(unit);
}

void AppendEscaped(std::string& xml, char16_t unit)
{
    xml += "_x";
    // The highest digit comes first: 0x001F gives 0, 0, 1, F and so "_x001F_".
    for (int shift = 12; shift >= 0; shift -= 4)
        xml += static_cast<char>(kHexDigits[unit >> shift & 0xF]);
    xml += '_';
}

/// Whether the "_" that `text` starts with could be read as the start of an escape. What follows the digits does not
/// matter, as that may itself be written as an escape.
bool LooksEscaped(StringView text)
{
    // In a name, "_x0041" before a space would come out as "_x0041_x0020_" and be read as "A" and
    // "x0020_". Hence the closing "_" is supplied here and not looked for.
    return text.starts_with(u"_x") && EscapedUnitAt(String(text.substr(0, kEscapeLength - 1)) + u'_');
}

bool IsNameUnit(char16_t c, bool isFirst)
{
    // The last condition leaves out the signs for multiplication, 0xD7, and division, 0xF7, which
    // lie among the letters: setting bit 0x20 turns the first into the second.
    const bool isLetter =
        (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xFF && (c | 0x20) != 0xF7);
    return isLetter || c == u'_' || c == u':' || (!isFirst && ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.'));
}

const char* ReferenceFor(char16_t c)
{
    switch (c) {
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'&': return "&amp;";
    case u'"': return "&quot;";
    case u'\t': return "&#9;";
    case u'\n': return "&#10;";
    case u'\r': return "&#13;";
    default: return nullptr;
    }
}

/// Takes one character, of whatever sort, off `value`.
void AppendUnusual(std::string& xml, StringView& value)
{
    const StringView before = value;
    const char32_t code = TakeCodePoint(value);
    const char16_t unit = before.front();
    // References are tried first, so a tab becomes "&#9;" and not an escape. A code of 0xFFFD from
    // a different unit marks a surrogate without its partner; a real 0xFFFD is written as it is.
    if (const char* reference = ReferenceFor(unit))
        xml += reference;
    else if (unit < 0x20 || unit >= 0xFFFE || (code == 0xFFFD && unit != 0xFFFD) || LooksEscaped(before))
        AppendEscaped(xml, unit);
    else
        xml += ToUtf8(before.substr(0, before.size() - value.size()));
}

} // namespace

void AppendXmlName(std::string& xml, StringView name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A digit cannot come first, so "1a" becomes "_x0031_a". Surrogates are not name units
        // either, so a pair becomes two escapes, which join again on reading.
        if (!IsNameUnit(name[i], i == 0) || (name[i] == u'_' && LooksEscaped(name.substr(i))))
            AppendEscaped(xml, name[i]);
        else if (name[i] < 0x80)
            xml += static_cast<char>(name[i]);
        else
            xml += ToUtf8(name.substr(i, 1));
    }
}

void AppendXmlValue(std::string& xml, StringView value)
{
    const auto isPlain = [](char16_t c) {
        return c >= 0x20 && c < 0x7F && c != u'_' && c != u'<' && c != u'>' && c != u'&' && c != u'"';
    };
    while (!value.empty()) {
        std::size_t plain = 0;
        while (plain < value.size() && isPlain(value[plain]))
            ++plain;
        // Plain units are ASCII, one byte each, so a whole run is copied at once.
        xml.resize(xml.size() + plain);
        std::copy_n(value.data(), plain, xml.data() + xml.size() - plain);
        value.remove_prefix(plain);
        if (!value.empty())
            AppendUnusual(xml, value);
    }
}

String FromXmlText(std::string_view text)
{
    String restored = FromUtf8(text);
    if (text.find("_x") == std::string_view::npos)
        return restored;
    const String escaped = std::exchange(restored, {});
    for (StringView rest = escaped; !rest.empty();) {
        // What is restored is not looked at again, so "_x005F_x0041_" ends as "_x0041_".
        const auto unit = EscapedUnitAt(rest);
        restored += unit.value_or(rest.front());
        rest.remove_prefix(unit ? kEscapeLength : 1);
    }
    return restored;
}

} // namespace vexal::host
