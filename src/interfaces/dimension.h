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

/// The finest fraction precision: p from 1 counts inches in steps of 1 / 2^(p - 1), and 0 in 32nds. A finer one shows
/// whole inches.
inline constexpr int kFinestFractionPrecision = 10;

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
    /// The font that the readout was last drawn in.
    virtual HRESULT put_FontName(BSTR name) = 0;
    virtual HRESULT get_FontName(BSTR* name) = 0;
};

/// Who wrote a text of a measurement's record. The view renames only what it wrote itself.
enum TextOwner : LONG
{
    TextOwner_Unjudged = 0, ///< as after a load: the next draw tells by the text
    TextOwner_View = 1,
    TextOwner_Reviewer = 2,
};

/// Who wrote the record's Name, and its Label, which the view may rename only while it follows the name.
struct TextOwners
{
    TextOwner name = TextOwner_Unjudged;
    TextOwner label = TextOwner_Unjudged;
};

/// The library's own, beside the published `IDimension2D2`, whose members and their order callers are built against:
/// what commands have to read back to undo a change of a measurement.
struct IDimensionState : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{3C5C73FF-8BD0-4059-BBAD-14D652F441F2}");

    /// What `IDimension2D2::put_NewVersion` last stored: 1 while a length saves the position of its label, else 0.
    virtual HRESULT get_NewVersion(LONG* newVersion) = 0;
    /// Whether giving a length these ends and this label point places its label: it does unless the label stays where
    /// a drag of the ends would carry it, or the measurement has no label point of its own.
    virtual HRESULT IsLabelPlacedBy(double fromX, double fromY, double toX, double toY, double labelX, double labelY,
                                    VARIANT_BOOL* placed) = 0;
    /// Whose words the record holds, which a copy and the undo of a delete bring along. Nothing saves them: a loaded
    /// measurement starts unjudged.
    virtual HRESULT get_TextOwners(TextOwners* owners) = 0;
    virtual HRESULT put_TextOwners(TextOwners owners) = 0;
};

} // namespace vexal
