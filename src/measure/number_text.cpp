/*
 * Picks the step that a value is rounded to and writes the rounded value as text. A Resolution
 * comes from a power of ten, a decimal precision or a fraction precision; its Round has to run
 * before the text functions, which drop the sign. They all get their digits from DigitsOf, and the
 * feet forms divide those digits as text, so that a length too big for an integer type still
 * works.
 */
#include "measure/number_text.h"

#include "framework/environment/user_settings.h"
#include "interfaces/dimension.h"
#include "platform/system/services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace vexal {
namespace {

constexpr int kMostComputedDecimals = 15;
constexpr auto kMostChosenDecimals = static_cast<std::uint32_t>(kMostDecimals);
constexpr int kMostWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr int kInchesPerFoot = 12;

/// Keeps the logarithm of a tolerance, and of twice that, finite.
double Bounded(double tolerance)
{
    return std::clamp(tolerance, 1e-200, 1e300);
}

/// A number in fixed notation, cut at its point.
struct Digits
{
    String whole;
    String fraction;

    String Joined(const String& separator) const { return fraction.empty() ? whole : whole + separator + fraction; }
};

// A double can lie exactly halfway between two texts of n decimals only if it is an odd multiple
// of 2^-(n+1), which is what the remainder tests. With 2 decimals, 0.125 leaves 0.125 of 0.25, is
// moved up by one double and prints as 0.13 and not 0.12.
Digits DigitsOf(double value, int decimals)
{
    value = std::abs(value);
    // A value exactly between two texts would be printed as the even one, but in a readout halves go up.
    if (std::fmod(value, std::ldexp(1, -decimals)) == std::ldexp(1, -decimals - 1))
        value = std::nextafter(value, HUGE_VAL);

    // Room for the longest finite double, the point and 99 decimals, so `decimals` must stay
    // within 0 to 99.
    char buffer[kMostWholeDigits + 1 + kMostChosenDecimals];
    const auto end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals).ptr;
    const auto point = std::find(buffer, end, '.');
    return {String(buffer, point), String(point == end ? end : point + 1, end)};
}

/// Divides a whole number of inches, however long, into feet; answers the inches that are left.
int TakeFeet(StringView inches, String& feet)
{
    // Long division by 12, digit by digit: "63" gives 0 and then 5, with 3 left over. The rest is
    // below 12 before each digit, so a quotient digit is at most 119 / 12 = 9. `feet` must come in
    // empty, since digits are appended.
    int rest = 0;
    for (const char16_t digit : inches) {
        rest = rest * 10 + (digit - u'0');
        feet += static_cast<char16_t>(u'0' + rest / kInchesPerFoot);
        rest %= kInchesPerFoot;
    }
    // Leading zeros go, but the last digit stays, so that less than a foot reads "0".
    feet.erase(0, std::min(feet.find_first_not_of(u'0'), feet.size() - 1));
    return rest;
}

String FeetAndInches(const String& feet, const String& inches)
{
    return feet + u"' - " + inches + u"''";
}

/// "5 7/16"; below one inch " 7/16", with its blank and without a 0.
String FormatWholeAndFraction(int whole, double fraction, double step)
{
    // Exact, because both are binary fractions: 0.4375 in steps of 1/16 gives 7 and 16. A step of
    // 1 always gives 0 here.
    const auto numerator = static_cast<int>(fraction / step);
    const auto denominator = static_cast<int>(1 / step);
    if (numerator == 0)
        return ToString(whole);
    const int common = std::gcd(numerator, denominator);
    return (whole == 0 ? String() : ToString(whole)) + u" " + ToString(numerator / common) + u"/"
           + ToString(denominator / common);
}

} // namespace

NumberStyle UserNumberStyle()
{
    NumberStyle style{GetUserLocale().decimalSeparator};
    // A setting above 99 is ignored, not cut, and the caller's own number of decimals then
    // applies.
    if (const auto chosen = ReadUserInterfaceSetting(settings::kDimensionDecimalDigits);
        chosen && *chosen <= kMostChosenDecimals)
        style.decimals = static_cast<int>(*chosen);
    return style;
}

Resolution Resolution::OfExponent(int exponent)
{
    // An exponent of -1 gives steps of 0.1 with 1 decimal, and 2 gives steps of 100 with none.
    exponent = std::max(exponent, -kMostComputedDecimals);
    return {std::pow(10.0, exponent), std::max(-exponent, 0)};
}

Resolution Resolution::OfPrecision(int precision)
{
    // Not cut as computed digits are: the reviewer asked for these.
    const int decimals = std::clamp(precision - 1, 0, static_cast<int>(kMostChosenDecimals));
    return {std::pow(10.0, -decimals), decimals};
}

Resolution Resolution::OfFractionPrecision(int precision)
{
    // A precision of 5 means 4 halvings, which is 16ths.
    const int halvings = precision > 0 ? precision - 1 : 5;
    return {halvings < kFinestFractionPrecision ? std::ldexp(1, -halvings) : 1, 0};
}

double Resolution::Round(double value) const
{
    return std::floor(value / step + 0.5) * step;
}

int ExponentAbove(double tolerance)
{
    // A tolerance of 0.03 doubles to 0.06, which lies above 10^-2, so the answer is -1. One of 0.5
    // doubles to exactly 1 and stays at 0.
    const double twice = 2 * Bounded(tolerance);
    const int below = ExponentBelow(twice);
    return twice / std::pow(10.0, below) > 1 ? below + 1 : below;
}

int ExponentBelow(double tolerance)
{
    return static_cast<int>(std::floor(std::log10(Bounded(tolerance))));
}

String DecimalText(double value, int decimals, const NumberStyle& style)
{
    // Where the style asks for fewer decimals than the step has, this rounds a second time: 12.47
    // with 1 decimal reads 12.5.
    return DigitsOf(value, style.decimals.value_or(decimals)).Joined(style.separator);
}

String FeetAndDecimalInchesText(double inches, int decimals, const NumberStyle& style)
{
    // The digits are made before the feet are taken out, so that a carry reaches the feet: 11.999
    // with 2 decimals becomes 12.00 and reads 1' - 0.00''.
    Digits digits = DigitsOf(inches, style.decimals.value_or(decimals));
    String feet;
    digits.whole = ToString(TakeFeet(digits.whole, feet));
    return FeetAndInches(feet, digits.Joined(style.separator));
}

String FeetAndFractionalInchesText(double inches, double step)
{
    double whole = 0;
    const double fraction = std::modf(std::abs(inches), &whole);
    String feet;
    const int rest = TakeFeet(DigitsOf(whole, 0).whole, feet);
    return FeetAndInches(feet, FormatWholeAndFraction(rest, fraction, step));
}

} // namespace vexal
