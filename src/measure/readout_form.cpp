#include "measure/readout_form.h"

#include "framework/environment/resource_strings.h"
#include "measure/readout.h"
#include "platform/system/services.h"

#include <algorithm>
#include <vector>

namespace vexal {
namespace {

/// The sheet's own units, whose names an approximate readout ends with.
constexpr int kLastSheetUnitCode = 14;

bool Skip(StringView& text, StringView start)
{
    if (!text.starts_with(start))
        return false;
    text.remove_prefix(start.size());
    return true;
}

bool SkipDigits(StringView& text)
{
    const auto end = std::ranges::find_if(text, [](char16_t c) { return c < u'0' || c > u'9'; });
    const auto count = static_cast<std::size_t>(end - text.begin());
    text.remove_prefix(count);
    return count > 0;
}

/// "12", "-3.50" or "0,25": the point of either kind, or the reader's own, which may be any character.
bool SkipNumber(StringView& text)
{
    Skip(text, u"-");
    if (!SkipDigits(text))
        return false;
    for (const StringView point : {StringView(u"."), StringView(u","), StringView(GetUserLocale().decimalSeparator)}) {
        StringView fraction = text;
        if (!point.empty() && Skip(fraction, point) && SkipDigits(fraction)) {
            text = fraction;
            break;
        }
    }
    return true;
}

/// " 1/2", " 3/16".
bool SkipFraction(StringView& text)
{
    StringView rest = text;
    if (!Skip(rest, u" ") || !SkipDigits(rest) || !Skip(rest, u"/") || !SkipDigits(rest))
        return false;
    text = rest;
    return true;
}

/// "5' - 3.50''", "5' - 3 1/2''", "2' -  3/16''". A blank may be the decimal point too, so the inches are read both
/// ways.
bool IsFeetAndInches(StringView text)
{
    if (!SkipNumber(text) || !Skip(text, u"' - "))
        return false;
    StringView decimal = text;
    if (SkipNumber(decimal) && decimal == u"''")
        return true;
    SkipDigits(text);
    return SkipFraction(text) && text == u"''";
}

bool IsNumberWith(StringView text, const std::vector<String>& suffixes)
{
    return SkipNumber(text) && std::ranges::find(suffixes, text) != suffixes.end();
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
    Skip(text, kReadoutStart);
    if (quantity == Quantity::Area && text == LoadResourceString(kInvalidAreaString))
        return true;
    if (quantity == Quantity::Length && IsFeetAndInches(text))
        return true;
    return IsNumberWith(text, UnitSuffixes(quantity, scaleUnitName));
}

bool ReadsAsAngleReadout(StringView text)
{
    Skip(text, kReadoutStart);
    return IsNumberWith(text, {String(kDegreesSuffix), LoadResourceString(kRadiansString)});
}

} // namespace vexal
