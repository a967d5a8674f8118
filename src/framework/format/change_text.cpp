/*
 * Turns a property's state into one line of text and back. ToChangeText writes the value and the
 * operand with TypedText, which puts a type number in front and escapes only when it must.
 * FromChangeText cuts the six fields first and lets TypedValue decode both pairs. That order works
 * because a field written here never contains a raw separator.
 */
#include "framework/format/change_text.h"

#include "framework/format/value_text.h"
#include "platform/com/variant_conversion.h"

#include <array>

namespace vexal {
namespace {

constexpr char16_t kSeparator = u'|';
constexpr char16_t kEscape = u'%';

String Escaped(StringView text)
{
    String escaped;
    // The escape character is escaped too, or a literal "%7C" in an escaped text would come back
    // as a separator. "a|b%" becomes "a%7Cb%25".
    for (const char16_t c : text)
        escaped += c == kSeparator ? u"%7C" : c == kEscape ? u"%25" : StringView(&c, 1);
    return escaped;
}

String Unescaped(StringView text)
{
    String plain;
    while (!text.empty()) {
        const bool isEscape = text.starts_with(u"%7C") || text.starts_with(u"%25");
        // Both escapes are three characters long, and "%25" yields its own first one. Decoded text
        // is not looked at again: "%257C" gives "%7C", not "|".
        plain += text.starts_with(u"%7C") ? kSeparator : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

/// The two fields of a value.
std::optional<String> TypedText(const VARIANT& value)
{
    const auto text = VariantToText(value);
    if (!text)
        return std::nullopt;
    // Without a separator the text goes out unchanged: the string "50%" is written "8|50%|", while
    // "a|b" becomes "8%|a%7Cb|".
    if (text->find(kSeparator) == String::npos)
        return ToString(value.vt) + kSeparator + *text + kSeparator;
    return ToString(value.vt) + kEscape + kSeparator + Escaped(*text) + kSeparator;
}

std::optional<Variant> TypedValue(StringView type, StringView text)
{
    // The marker follows the digits, so "8%" must still parse as type 8.
    const auto vt = static_cast<VARTYPE>(ParseIntText(type));
    return type.ends_with(kEscape) ? VariantFromText(Unescaped(text), vt) : VariantFromText(text, vt);
}

/// Blanks, at most one sign, then a digit: "+-19" is no number, or a hostile text would pass as type 0.
bool StartsWithNumber(StringView text)
{
    std::size_t first = text.find_first_not_of(u" \t\n\v\f\r");
    if (first != StringView::npos && (text[first] == u'+' || text[first] == u'-'))
        ++first;
    // Both npos and an index moved past a lone sign fail the size test, so text[first] stays in
    // range.
    return first < text.size() && text[first] >= u'0' && text[first] <= u'9';
}

} // namespace

std::optional<String> ToChangeText(const PropertyState& state)
{
    const auto value = TypedText(state.value);
    const auto modifier = TypedText(state.modifier);
    if (!value || !modifier)
        return std::nullopt;
    return *value + ToString(state.modifierType) + kSeparator + *modifier
           + (state.enabled != VARIANT_FALSE ? u"True|" : u"False|");
}

std::optional<PropertyState> FromChangeText(StringView text)
{
    std::array<StringView, 6> fields;
    for (StringView& field : fields) {
        const std::size_t end = text.find(kSeparator);
        // A field without its closing separator makes the text malformed, while anything after the
        // sixth field is ignored.
        if (end == StringView::npos)
            return std::nullopt;
        field = text.substr(0, end);
        text.remove_prefix(end + 1);
    }

    auto value = TypedValue(fields[0], fields[1]);
    auto modifier = TypedValue(fields[3], fields[4]);
    const auto enabled = VariantFromText(fields[5], VT_BOOL);
    if (!StartsWithNumber(fields[0]) || !value || !modifier || !enabled)
        return std::nullopt;
    return PropertyState{std::move(*value), static_cast<FormatModifierType>(ParseIntText(fields[2])),
                         std::move(*modifier), enabled->boolVal};
}

} // namespace vexal
