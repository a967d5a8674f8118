#pragma once

#include "interfaces/dimension.h"
#include "platform/renderer/viewport.h"
#include "platform/viewer/sheet_settings.h"

namespace vexal::host {

/// The scale, units and precisions that the reviewer has chosen for a sheet. They are saved with it.
struct SheetUnits
{
    double paperLength = 1;
    double drawingLength = 1;
    int drawingUnit = Unit_Inch;
    int displayUnit = Unit_Inch;
    int angleUnit = kAngleUnitDegrees;
    int decimalPrecision = 0;
    int fractionPrecision = 0;

    friend bool operator==(const SheetUnits&, const SheetUnits&) = default;
};

/// The same by the names of a sheet's attributes.
inline constexpr std::pair<double SheetUnits::*, StringView> kScaleAttributes[] = {
    {&SheetUnits::paperLength, u"PaperLength"},
    {&SheetUnits::drawingLength, u"DrawingLength"},
};
inline constexpr std::pair<int SheetUnits::*, StringView> kUnitAttributes[] = {
    {&SheetUnits::drawingUnit, u"DrawingUnit"},
    {&SheetUnits::displayUnit, u"DisplayUnit"},
    {&SheetUnits::angleUnit, u"AngleUnit"},
    {&SheetUnits::decimalPrecision, u"DecimalPrecision"},
    {&SheetUnits::fractionPrecision, u"FractionPrecision"},
};

/// How one sheet is measured. Whoever changes it redraws the sheet.
class Measuring final : public SheetSettings
{
public:
    explicit Measuring(const Viewport& viewport) : viewport_(viewport) {}

    bool UseSheetScale() override { return usesSheetScale; }
    double GetScalePaperLength() override { return units.paperLength; }
    double GetScaleDrawingLength() override { return units.drawingLength; }
    double GetScreenPixelsPerInch() override { return viewport_.pixelsPerInch; }
    int GetDrawingUnit() override { return units.drawingUnit; }
    int GetDisplayUnit() override { return units.displayUnit; }
    int GetAngleUnit() override { return units.angleUnit; }
    int GetDecimalPrecision() override { return units.decimalPrecision; }
    int GetFractionPrecision() override { return units.fractionPrecision; }
    void PutDrawingUnit(int unit) override { units.drawingUnit = unit; }
    void PutDisplayUnit(int unit) override { units.displayUnit = unit; }
    void NotifyUnitsChanged() override { unitsAreInDoubt = true; }

    SheetUnits units;
    bool usesSheetScale = true;
    bool showsOwnUnit = false;    ///< the section's sheet-unit flag
    bool unitsAreInDoubt = false; ///< where a viewer with a window would ask the reviewer to choose them

private:
    const Viewport& viewport_;
};

/// What the viewer measures by where a sheet names no unit.
struct ViewerUnits
{
    std::optional<int> drawingUnit;
    std::optional<int> displayUnit;
    std::optional<int> decimalPrecision;
    std::optional<int> fractionPrecision;
    int sheetUnitCode = -1;
};

} // namespace vexal::host
