/*
 * Reads and writes numbers and booleans as text without consulting a locale. The readers consume a
 * view from its front through Skip, SkipSign and MoveDigits, and stop at the first character that
 * does not fit.
 */
#include "framework/format/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vexal {
namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

/// Takes the first character off `text` when it is one of `characters`.
bool Skip(StringView& text, StringView characters)
{
    const bool found = !text.empty() && characters.find(text.front()) != StringView::npos;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Takes a sign off `text`; true for a minus.
bool SkipSign(StringView& text)
{
    const bool negative = text.starts_with(u'-');
    Skip(text, u"+-");
    return negative;
}

void MoveDigits(StringView& text, std::string& digits)
{
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
        digits += static_cast<char>(text.front());
}

} // namespace

double ParseDoubleText(StringView text)
{
    // The leading 0 guarantees a digit for from_chars, and a plus is dropped because from_chars
    // refuses one. Thus ",5" becomes "0.5", and text without a number becomes "0".
    std::string plain = SkipSign(text) ? "-0" : "0";
    MoveDigits(text, plain);
    if (Skip(text, u".,")) {
        plain += '.';
        MoveDigits(text, plain);
    }
    if (Skip(text, u"eE")) {
        // The 0 keeps a bare exponent mark valid: "2e" becomes "02e0", which is 2.
        plain += SkipSign(text) ? "e-0" : "e0";
        MoveDigits(text, plain);
    }

    double number = 0; // stays so when the text is out of range
    std::from_chars(plain.data(), plain.data() + plain.size(), number);
    return number;
}

LONG ParseIntText(StringView text)
{
    while (Skip(text, u" \t\n\v\f\r")) {
    }
    const bool negative = SkipSign(text);
    // A negative LONG reaches one further than a positive one, so the limit is 2147483648 after a
    // minus. Clamping at each digit also keeps the 64-bit number from overflowing, however long
    // the text is.
    const std::int64_t most = std::int64_t{std::numeric_limits<LONG>::max()} + (negative ? 1 : 0);
    std::int64_t number = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
        number = std::min(number * 10 + (text.front() - u'0'), most);
    return static_cast<LONG>(negative ? -number : number);
}

bool ParseBoolText(StringView text)
{
    // The match is exact, with no trimming and no change of case: "True" reads as false.
    return text == u"true" || text == u"1" || text == u"-1" || text == u"yes";
}

String DoubleToText(double value, int significantDigits)
{
    if (value == 0 || !std::isfinite(value))
        return u"0.";

    // "d.ddde+xx", which gives the rounded digits and the exponent that goes with them.
    char scientific[48];
    char* end = std::to_chars(scientific, std::end(scientific), std::abs(value), std::chars_format::scientific,
                              significantDigits - 1)
                    .ptr;
    char* mark = std::find(scientific, end, 'e');
    int exponent = 0;
    // Steps over a plus, which from_chars would refuse, but leaves a minus in place.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);
    char* digitsEnd = std::remove(scientific, mark, '.');

    // Plain notation covers exponents from -1 up to significantDigits - 1. With 12 digits, 0.5 has
    // exponent -1 and no digit before the point, while 0.05 has -2 and becomes "5.e-002".
    const bool isFixed = exponent >= -1 && exponent < significantDigits;
    char* point = scientific + (isFixed ? exponent + 1 : 1);
    // Stopping at the point keeps zeros that belong to the integer part, as in "90.".
    while (digitsEnd > point && digitsEnd[-1] == '0')
        --digitsEnd;

    String text;
    if (value < 0)
        text += u'-';
    if (point == scientific)
        text += u'0';
    std::for_each(scientific, point, [&](char digit) { text += static_cast<char16_t>(digit); });
    text += u'.';
    std::for_each(point, digitsEnd, [&](char digit) { text += static_cast<char16_t>(digit); });
    // Adding 1000 and dropping the first character pads the exponent to three digits: 2 becomes
    // 1002, then "002".
    if (!isFixed)
        text.append(exponent < 0 ? u"e-" : u"e+").append(ToString(1000 + std::abs(exponent)), 1);
    return text;
}

StringView BoolToText(VARIANT_BOOL value)
{
    return value == VARIANT_TRUE ? u"true" : u"false";
}

} // namespace vexal
