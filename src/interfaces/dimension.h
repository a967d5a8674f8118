#pragma once

#include "platform/com/variant.h"

namespace vexal {

/// The unit of a drawing or of a readout.
enum MeasurementUnit : int
{
    Unit_AsMeasured = -1, ///< shows a value in the unit of the drawing
    Unit_Unknown = 0,
    Unit_Inch = 1,
    Unit_Foot = 2,
    Unit_FeetAndDecimalInches = 3, ///< counts in inches
    Unit_Yard = 4,
    Unit_Mile = 5,
    Unit_Millimetre = 6,
    Unit_Centimetre = 7,
    Unit_Metre = 8,
    Unit_Kilometre = 9,
    Unit_Point = 10,
    Unit_Twip = 11,
    Unit_FeetAndFractionalInches = 12, ///< counts in inches
};

/// Marks a measurement, which a sheet may allow where it forbids other markups.
struct IDimension2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{7A41E9C6-3D58-4F02-8BA7-E6C9150D24B3}");
};

struct IDimension2D2 : Extends<IDimension2D>
{
    static constexpr IID kIid = Guid(u"{D95F07A8-B462-41E3-A69D-28F3B7C1E580}");

    /// Non-zero makes a length save the position of its label.
    virtual HRESULT put_NewVersion(LONG newVersion) = 0;
    virtual HRESULT get_NewVersion(LONG* newVersion) = 0;
    /// The font that the readout was last drawn in.
    virtual HRESULT put_FontName(BSTR name) = 0;
    virtual HRESULT get_FontName(BSTR* name) = 0;
};

} // namespace vexal
