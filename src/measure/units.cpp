/*
 * Converts lengths and areas between measurement units and supplies the labels that go with them.
 * ConvertUnits works through millimetres: kUnits gives the size of each unit, the factor is the
 * quotient of two sizes, and an area squares both. UnitNamed and LoadUnitName look up further
 * resource strings, for drawing scales and sheet units.
 */
#include "measure/units.h"

#include "framework/environment/resource_strings.h"

#include <algorithm>

namespace vexal {
namespace {

struct UnitInfo
{
    MeasurementUnit code;
    double millimetres;
    int labelString; ///< 0 for none
};

// The foot comes out a hair below 304.8, and readouts that are on record were rounded with that.
constexpr UnitInfo kUnits[] = {
    {Unit_Inch, kMillimetresPerInch, 957},
    {Unit_Foot, 12 * kMillimetresPerInch, 958},
    {Unit_FeetAndDecimalInches, kMillimetresPerInch, 0},
    {Unit_Yard, 36 * kMillimetresPerInch, 960},
    {Unit_Mile, 63360 * kMillimetresPerInch, 961},
    {Unit_Millimetre, 1, 962},
    {Unit_Centimetre, 10, 963},
    {Unit_Metre, 1000, 964},
    {Unit_Kilometre, 1000000, 965},
    {Unit_Point, kMillimetresPerInch / 72, 966},
    {Unit_Twip, kMillimetresPerInch / 1440, 967},
    {Unit_FeetAndFractionalInches, kMillimetresPerInch, 0},
};

constexpr std::pair<int, MeasurementUnit> kScaleUnitNames[] = {
    {948, Unit_FeetAndDecimalInches}, {946, Unit_Inch}, {951, Unit_Millimetre}};

constexpr int kUnknownUnitString = 1117;
constexpr int kSquareString = 1225;
constexpr double kSquareInchesPerSquareFoot = 144;

const UnitInfo* FindUnit(int code)
{
    const auto* found = std::ranges::find(kUnits, code, &UnitInfo::code);
    return found == std::end(kUnits) ? nullptr : found;
}

double MillimetresPer(int unit, double ifUnknown)
{
    const UnitInfo* info = FindUnit(unit);
    return info ? info->millimetres : ifUnknown;
}

// Gives `otherwise` for a unit without a label string, such as feet and inches, which is how
// ConvertUnits leaves the caller's label in place.
String LengthLabel(int unit, const String& otherwise)
{
    if (unit == Unit_AsMeasured || unit == Unit_Unknown)
        return {};
    const UnitInfo* info = FindUnit(unit);
    return info && info->labelString != 0 ? LoadResourceString(info->labelString) : otherwise;
}

String AreaLabel(int unit, const String& otherwise)
{
    const String side = unit == Unit_Unknown ? LoadResourceString(kUnknownUnitString)
                                             : LengthLabel(IsFeetAndInches(unit) ? Unit_Foot : unit, otherwise);
    // A range test, so it relies on the codes from millimetre to kilometre lying together in the
    // enum, with no other unit among them.
    const bool isMetric = unit >= Unit_Millimetre && unit <= Unit_Kilometre;
    return isMetric ? side + u"2" : LoadResourceString(kSquareString) + u" " + side;
}

} // namespace

double ConvertUnits(int from, int to, String& label, Quantity quantity)
{
    const double source = MillimetresPer(from, 1);
    // An unknown target takes the source's size, which makes the factor 1. An unknown source
    // counts as one millimetre.
    const double target = MillimetresPer(to, source);
    if (quantity == Quantity::Length) {
        label = LengthLabel(to, label);
        // Feet and inches have the size of an inch in kUnits, so such a length comes out in
        // inches: 2 feet give 24.
        return source / target;
    }
    label = AreaLabel(to, label);
    const double ratio = (source * source) / (target * target);
    // From square inches to feet and inches the ratio is 1, and dividing by 144 gives square feet:
    // 288 square inches become 2.
    return IsFeetAndInches(to) ? ratio / kSquareInchesPerSquareFoot : ratio;
}

MeasurementUnit UnitNamed(StringView name)
{
    // Upper and lower case are treated alike, and an empty name matches nothing.
    for (const auto& [nameString, unit] : kScaleUnitNames)
        if (!name.empty() && FoldCase(name) == FoldCase(LoadResourceString(nameString)))
            return unit;
    return Unit_Unknown;
}

String LoadUnitName(int sheetUnitCode)
{
    // Code 8 has no name, yet the strings run on without a gap: 7 gives 3007 and 9 gives 3008.
    if (sheetUnitCode >= 1 && sheetUnitCode <= 7)
        return LoadResourceString(3001 + (sheetUnitCode - 1));
    if (sheetUnitCode >= 9 && sheetUnitCode <= 14)
        return LoadResourceString(3008 + (sheetUnitCode - 9));
    return {};
}

} // namespace vexal
