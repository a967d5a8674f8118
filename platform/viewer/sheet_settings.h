#pragma once

namespace vexal {

/// The angle unit that stands for degrees; every other means radians.
inline constexpr int kAngleUnitDegrees = 14;

/// How one sheet is measured. Units are the library's `MeasurementUnit` codes; 0 or less means that a unit or a
/// precision is not set.
class SheetSettings
{
public:
    virtual ~SheetSettings() = default;

    /// True makes the sheet scale hold even where the drawing carries a scale of its own.
    virtual bool UseSheetScale() = 0;
    /// The sheet scale: a length on paper, and the length in drawing units that it stands for.
    virtual double GetScalePaperLength() = 0;
    virtual double GetScaleDrawingLength() = 0;
    /// At the current zoom.
    virtual double GetScreenPixelsPerInch() = 0;

    virtual int GetDrawingUnit() = 0;
    virtual int GetDisplayUnit() = 0;
    virtual int GetAngleUnit() = 0;
    /// p gives p - 1 decimals.
    virtual int GetDecimalPrecision() = 0;
    /// p gives inches in steps of 1 / 2^(p - 1).
    virtual int GetFractionPrecision() = 0;

    // These three come in the middle of a draw, so they must not redraw.

    /// Keep a unit that a view has deduced.
    virtual void PutDrawingUnit(int unit) = 0;
    virtual void PutDisplayUnit(int unit) = 0;
    /// A view went by other units than the sheet's. It says so on every draw for as long as they are not set.
    virtual void NotifyUnitsChanged() = 0;
};

} // namespace vexal
