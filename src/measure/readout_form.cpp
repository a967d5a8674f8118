#include "measure/readout_form.h"

#include "framework/environment/resource_strings.h"
#include "measure/readout.h"
#include "platform/system/services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vexal {
namespace {

/// The sheet's own units, whose names an approximate readout ends with.
constexpr int kLastSheetUnitCode = 14;
/// A finite double has no more whole digits.
constexpr std::size_t kMostWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
/// The denominators of inches in fractions have no more digits.
constexpr std::size_t kMostFractionDigits = 4;

bool Skip(StringView& text, StringView start)
{
    if (!text.starts_with(start))
        return false;
    text.remove_prefix(start.size());
    return true;
}

StringView TakeDigits(StringView& text)
{
    const auto end = std::ranges::find_if(text, [](char16_t c) { return c < u'0' || c > u'9'; });
    const StringView digits = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    text.remove_prefix(digits.size());
    return digits;
}

/// The decimal points that a readout may have been written with: either kind, or the reader's own, which may be any
/// text.
std::vector<String> DecimalPoints()
{
    std::vector<String> points{u".", u","};
    if (const String& own = GetUserLocale().decimalSeparator; !own.empty())
        points.push_back(own);
    return points;
}

/// A number that a text holds, and how many decimals it was written with.
struct Number
{
    double value = 0;
    int decimals = 0;
};

/// The number of those whole digits and decimals, where it is a finite double written with no more decimals than a
/// builder writes.
std::optional<Number> NumberOf(StringView whole, StringView decimals)
{
    if (whole.empty() || whole.size() > kMostWholeDigits || decimals.size() > static_cast<std::size_t>(kMostDecimals))
        return std::nullopt;
    std::string digits(whole.begin(), whole.end());
    if (!decimals.empty())
        digits.append(1, '.').append(decimals.begin(), decimals.end());
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return Number{value, static_cast<int>(decimals.size())};
}

/// Takes the whole digits at the start of `text`, and the point and the decimals that follow them where there are any.
std::pair<StringView, StringView> TakeWholeAndDecimals(StringView& text, StringView point)
{
    const StringView whole = TakeDigits(text);
    StringView decimals;
    if (StringView after = text; Skip(after, point)) {
        decimals = TakeDigits(after);
        if (!decimals.empty())
            text = after;
    }
    return {whole, decimals};
}

/// Takes the number at the start of `text`: its whole digits, and the point and decimals that follow them.
std::optional<Number> TakeNumber(StringView& text, StringView point)
{
    StringView rest = text;
    const auto [whole, decimals] = TakeWholeAndDecimals(rest, point);
    const auto number = NumberOf(whole, decimals);
    if (number)
        text = rest;
    return number;
}

/// "~ 12.50 sq ft": a number that reads and is written again the same, and one of `suffixes` after it.
bool IsPlainReadout(StringView text, const std::vector<String>& suffixes)
{
    if (!Skip(text, kReadoutStart))
        return false;
    for (const String& point : DecimalPoints()) {
        StringView rest = text;
        const auto number = TakeNumber(rest, point);
        if (number && std::ranges::find(suffixes, rest) != suffixes.end()
            && DecimalText(number->value, number->decimals, {point}) == text.substr(0, text.size() - rest.size()))
            return true;
    }
    return false;
}

/// The whole inches that `feet` and `inches`, whole numbers of a few digits, make: "5" and "3" make "63". A number
/// of feet may be too long for a double to hold exactly.
String WholeInches(StringView feet, StringView inches)
{
    int carry = 0;
    for (const char16_t digit : inches)
        carry = carry * 10 + (digit - u'0');
    String digits;
    for (auto digit = feet.rbegin(); digit != feet.rend(); ++digit) {
        const int sum = (*digit - u'0') * 12 + carry;
        digits.push_back(static_cast<char16_t>(u'0' + sum % 10));
        carry = sum / 10;
    }
    for (; carry > 0; carry /= 10)
        digits.push_back(static_cast<char16_t>(u'0' + carry % 10));
    std::ranges::reverse(digits);
    digits.erase(0, std::min(digits.find_first_not_of(u'0'), digits.size() - 1));
    return digits;
}

/// "3.50''", after the feet, as the feet and decimal inches of `written` say it.
bool IsInDecimalInches(StringView written, StringView feet, StringView inches)
{
    for (const String& point : DecimalPoints()) {
        StringView rest = inches;
        const auto [whole, decimals] = TakeWholeAndDecimals(rest, point);
        if (rest != u"''" || whole.empty() || whole.size() > 2)
            continue;
        const auto number = NumberOf(WholeInches(feet, whole), decimals);
        if (number && FeetAndDecimalInchesText(number->value, number->decimals, {point}) == written)
            return true;
    }
    return false;
}

/// "3 1/2''", " 1/2''" or "3''", after the feet, in steps of a fraction precision that the builder takes.
bool IsInFractionalInches(StringView written, StringView feet, StringView inches)
{
    StringView rest = inches;
    const StringView whole = TakeDigits(rest);
    double fraction = 0;
    if (Skip(rest, u" ")) {
        const StringView numerator = TakeDigits(rest);
        const bool isFraction = Skip(rest, u"/");
        const StringView denominator = TakeDigits(rest);
        if (!isFraction || numerator.empty() || denominator.empty() || numerator.size() > kMostFractionDigits
            || denominator.size() > kMostFractionDigits)
            return false;
        fraction = std::stod(std::string(numerator.begin(), numerator.end()))
                   / std::stod(std::string(denominator.begin(), denominator.end()));
    }
    if (rest != u"''" || whole.size() > 2)
        return false;
    const auto number = NumberOf(WholeInches(feet, whole.empty() ? u"0" : whole), u"");
    if (!number)
        return false;
    const double value = number->value + fraction;
    if (!std::isfinite(value))
        return false;
    for (int precision = 0; precision <= kFinestFractionPrecision; ++precision) {
        const double step = Resolution::OfFractionPrecision(precision).step;
        if (std::floor(value / step) * step == value && FeetAndFractionalInchesText(value, step) == written)
            return true;
    }
    return false;
}

/// "~ 5' - 3.50''", "~ 5' - 3 1/2''", "~ 2' -  3/16''". A blank may be the decimal point too, so the inches are read
/// both ways.
bool IsFeetAndInches(StringView text)
{
    if (!Skip(text, kReadoutStart))
        return false;
    StringView rest = text;
    const StringView feet = TakeDigits(rest);
    if (feet.empty() || feet.size() > kMostWholeDigits || !Skip(rest, u"' - "))
        return false;
    return IsInDecimalInches(text, feet, rest) || IsInFractionalInches(text, feet, rest);
}

/// What a readout may end with after its number: nothing, or a unit that a readout names.
std::vector<String> UnitSuffixes(Quantity quantity, StringView scaleUnitName)
{
    const StringView sheetUnitStart = quantity == Quantity::Area ? u" sq " : u" ";
    std::vector<String> suffixes{String()};
    const auto add = [&](StringView start, const String& name) {
        if (!name.empty())
            suffixes.push_back(String(start) + name);
    };
    for (int unit = Unit_AsMeasured; unit <= Unit_FeetAndFractionalInches; ++unit) {
        String label(scaleUnitName);
        ConvertUnits(Unit_Inch, unit, label, quantity);
        add(u" ", label);
    }
    for (int code = 1; code <= kLastSheetUnitCode; ++code)
        add(sheetUnitStart, LoadUnitName(code));
    add(sheetUnitStart, String(scaleUnitName));
    return suffixes;
}

} // namespace

bool ReadsAsReadout(StringView text, Quantity quantity, StringView scaleUnitName)
{
    if (quantity == Quantity::Area && text == LoadResourceString(kInvalidAreaString))
        return true;
    if (quantity == Quantity::Length && IsFeetAndInches(text))
        return true;
    return IsPlainReadout(text, UnitSuffixes(quantity, scaleUnitName));
}

bool ReadsAsAngleReadout(StringView text)
{
    return IsPlainReadout(text, {String(kDegreesSuffix), LoadResourceString(kRadiansString)});
}

} // namespace vexal
