#pragma once

#include "framework/format/format_properties.h"
#include "framework/view/view_impl.h"
#include "interfaces/polyline.h"
#include "measure/page_scale.h"
#include "measure/readout.h"

namespace vexal {

/// The base of the views of all measurements. They read the sheet's scale and units afresh on every draw, and keep
/// only what tells them that the record needs a new name.
class CDimension2DView : public CDrawObjectViewImpl
{
public:
    HRESULT DeStylize() override;
    HRESULT put_UpdateLabel(VARIANT_BOOL update) override;

protected:
    /// Those of the shown sheet; null when it has none.
    SheetSettings* Settings() const;

    /// The viewer's record of the measurement; null for a drag clone.
    ComPtr<IMarkupRecord> Record() const;

    /// Whether the record is to be named after `readout`, because `UpdateLabel` asks for it or the readout has changed.
    /// `prefix` is the resource string that such names begin with.
    bool TakeNeedToRename(const String& readout, int prefix);
    /// The record keeps its name for now, and takes that of the next readout.
    void NoteNoReadout();

private:
    HRESULT NoteNameBeforeDraw();

    /// The record's name when the next draw became due. The viewer draws only once a step is over, and a name of the
    /// reviewer's own that an undo has brought back in between must outlast that draw.
    std::optional<String> nameBeforeDraw_;
    /// None before the first draw, so that merely showing a loaded markup leaves its name alone.
    std::optional<String> previousReadout_;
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

    Readout Express(const Measured& measured, SheetSettings& settings, const String& scaleUnitName);
    int DrawingUnit(SheetSettings& settings, const String& scaleUnitName, Quantity quantity);
    UnitChoice ChooseUnits(SheetSettings& settings, int drawingUnit);
    void NoteUnitsChanged(SheetSettings& settings);
    void HandOver(const Drawing& drawing, const Readout& readout);

    int displayUnit_ = Unit_Unknown; ///< of the last draw
};

} // namespace vexal
