#pragma once

#include "framework/format/format_properties.h"
#include "framework/view/view_impl.h"
#include "interfaces/polyline.h"
#include "measure/page_scale.h"
#include "measure/readout.h"
#include "measure/record_name.h"

namespace vexal {

/// The base of the views of all measurements. They read the sheet's scale and units afresh on every draw, and compare
/// the record's readout name with what they draw.
class CDimension2DView : public CDrawObjectViewImpl
{
protected:
    /// Those of the shown sheet; null when it has none.
    SheetSettings* Settings() const;

    /// The viewer's record of the measurement; null for a drag clone.
    ComPtr<IMarkupRecord> Record() const;

    /// The record, when a readout name of the view's own is not that of `readout`, an empty one included; else null.
    /// `prefix` is the resource string that such names begin with. A name that the reviewer gave is never the view's
    /// to change. Every draw asks, the first after a load too: a name that is only a readout has to show the sheet as
    /// it is now.
    ComPtr<IMarkupRecord> RecordToRename(const String& readout, int prefix);
    /// Names the record after `readout`, where its name and label are the view's own.
    void Rename(IMarkupRecord& record, int prefix, StringView readout);

    /// Whether `text` is written as a readout of the kind of measurement that the view draws.
    virtual bool ReadsAsReadout(StringView text) const = 0;

private:
    /// The model keeps who wrote its record's texts, so that a view made afresh for it, or for its copy, knows.
    ReadoutNaming Naming(int prefix) const;
    void Keep(const ReadoutNaming& naming) const;
};

/// The base of the views that measure a list of points: length, sum of lengths and area.
class PointListDimensionView : public CDimension2DView
{
protected:
    /// What one draw works with.
    struct Drawing
    {
        VexalOverlay& overlay;
        IPolyline2D& model;
        FormatProperties& format;
        std::span<const Point> points; ///< at least two
    };

    /// How far a readout stands from the edge that it is written beside, in inches.
    static constexpr double kLabelOffset = 0.05;

    /// Draws the kind, into an overlay that is already turned as the model is, and answers the readout that it shows.
    virtual Readout DrawMeasurement(const Drawing& drawing) = 0;

    /// Each measures by the scale at the model's first point.
    Readout ReadLength(const Drawing& drawing, std::span<const Point> path);
    Readout ReadArea(const Drawing& drawing, double squareInches);

    /// Sets colour, weight and pattern, for lines that take the selection colour.
    void SetPen(const Drawing& drawing);
    /// Writes the readout centred on `anchor` and turned about it.
    static void DrawTurnedReadout(const Drawing& drawing, const String& readout, Point anchor, double degrees);

private:
    HRESULT Draw(VexalOverlay& overlay) final;
    bool ReadsAsReadout(StringView text) const override;
    /// An area's readout names square units.
    virtual Quantity Measures() const { return Quantity::Length; }

    Readout Express(const Measured& measured, SheetSettings& settings, const String& scaleUnitName);
    int DrawingUnit(SheetSettings& settings, const String& scaleUnitName, Quantity quantity);
    UnitChoice ChooseUnits(SheetSettings& settings, int drawingUnit);
    void NoteUnitsChanged(SheetSettings& settings);
    void HandOver(const Drawing& drawing, const Readout& readout);

    int displayUnit_ = Unit_Unknown; ///< of the last draw
    String scaleUnitName_;           ///< of the last draw
};

} // namespace vexal
