/*
 * Turns a VARIANT into text and such text back into a VARIANT of a requested type, taking the
 * decimal separator from the user's locale both ways. Numeric text is first read into a double,
 * which is then rounded and range-checked for the integer types. A type or text that cannot be
 * converted gives an empty optional.
 */
#include "platform/com/variant_conversion.h"

#include "platform/system/services.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vexal {
namespace {

String DoubleText(double number)
{
    char digits[32];
    const char* end = std::to_chars(digits, std::end(digits), number, std::chars_format::general, 15).ptr;
    String text;
    for (const char* c = digits; c != end; ++c) {
        if (*c == '.')
            text += GetUserLocale().decimalSeparator;
        else
            text += *c == 'e' ? u'E' : static_cast<char16_t>(*c);
    }
    return text;
}

std::optional<double> ReadNumber(StringView text)
{
    const StringView separator = GetUserLocale().decimalSeparator;
    std::string plain;
    while (!text.empty()) {
        // An empty separator would match without consuming anything, and the loop would not end.
        // The separator is tested before the ASCII check so that one outside ASCII still gets
        // through.
        const bool isSeparator = !separator.empty() && text.starts_with(separator);
        if (!isSeparator && text.front() > 0x7F)
            return std::nullopt;
        // A comma is no thousands mark: "1,234" gives 1.234, and "1,234.5" becomes "1.234.5",
        // which is refused because parsing stops at the second point.
        plain += isSeparator || text.front() == u',' ? '.' : static_cast<char>(text.front());
        text.remove_prefix(isSeparator ? separator.size() : 1);
    }
    double number = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data() + (plain.starts_with('+') ? 1 : 0), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class Integer>
std::optional<Variant> Rounded(double number)
{
    // Rounded before the range check: in the default rounding mode 32767.4 fits a VT_I2 as 32767,
    // while 32767.5 becomes 32768 and is refused.
    const double whole = std::nearbyint(number);
    if (whole < std::numeric_limits<Integer>::min() || whole > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return Variant(static_cast<Integer>(whole));
}

} // namespace

std::optional<String> VariantToText(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BSTR: return String(TextOf(value.bstrVal));
    case VT_BOOL: return value.boolVal != VARIANT_FALSE ? u"True" : u"False";
    case VT_I2: return ToString(value.iVal);
    case VT_I4: return ToString(value.lVal);
    case VT_UI4: return ToString(value.ulVal);
    case VT_R8: return DoubleText(value.dblVal);
    default: return std::nullopt;
    }
}

std::optional<Variant> VariantFromText(StringView text, VARTYPE type)
{
    if (type == VT_EMPTY)
        return Variant();
    if (type == VT_BSTR)
        return Variant(text);
    // Any other text falls through to the number, so "2" gives True and "yes" gives none.
    if (type == VT_BOOL) {
        if (const String word = FoldCase(text); word == u"true" || word == u"false")
            return Variant::Bool(word == u"true");
    }

    const auto number = ReadNumber(text);
    switch (number ? type : VT_EMPTY) {
    case VT_BOOL: return Variant::Bool(*number != 0);
    case VT_I2: return Rounded<std::int16_t>(*number);
    case VT_I4: return Rounded<LONG>(*number);
    case VT_UI4: return Rounded<ULONG>(*number);
    case VT_R8: return Variant(*number);
    default: return std::nullopt;
    }
}

} // namespace vexal
