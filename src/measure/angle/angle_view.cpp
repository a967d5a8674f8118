#include "measure/angle/angle_view.h"

#include "framework/model/model_access.h"
#include "framework/view/pen.h"
#include "measure/angle/angle_geometry.h"
#include "measure/readout_font.h"
#include "measure/record_name.h"

#include <cmath>

namespace vexal {
namespace {

/// The legs run a tenth past the arc.
constexpr double kLegReach = 1.1;
constexpr double kSameTolerance = 1e-10;
/// Degrees that the numbers of a saved angle may be off by.
constexpr double kRoundingOfAnAngle = 1e-5;

Extent LabelBox(Point label, Point size)
{
    const Point corner = label - size / 2;
    return {corner, corner + size};
}

void DrawArc(VexalOverlay& overlay, const AngleData& angle, const Extent& box)
{
    const double radius = Distance(angle.vertex, angle.label);
    const auto draw = [&](std::optional<ArcPiece> piece, int startArrow, int endArrow) {
        // An ellipse that ends where it starts would be drawn whole. A piece that rounding alone leaves between the box
        // and a leg would show nothing but its arrowhead, and only on one side of a reload.
        if (!piece || std::abs(piece->end - piece->start) < kRoundingOfAnAngle)
            return;
        overlay.SetArrowStyles(startArrow, endArrow);
        overlay.AddInchEllipse(angle.vertex, radius, radius, piece->start, piece->end, 0);
    };
    const SplitArc arc = SplitArcAround(angle, box);
    draw(arc.fromFirstLeg, Arrow_Filled, Arrow_None);
    draw(arc.toSecondLeg, Arrow_None, Arrow_Filled);
    overlay.SetArrowStyles(Arrow_None, Arrow_None);
}

/// The text starts one character's width into the box.
void DrawReadout(VexalOverlay& overlay, FormatProperties& format, const String& readout, const Extent& box)
{
    SetReadoutFont(overlay, format);
    overlay.SetFontName(kReadoutFace);
    overlay.AddInchText(box.min + Point{box.Width() / static_cast<double>(readout.size()), box.Height() / 4}, readout);
}

} // namespace

HRESULT CAngle2DView::Draw(VexalOverlay& overlay)
{
    const auto model = Model<IDrawObject2D>();
    const auto geometry = Model<IMeasureAngleData2D>();
    SheetSettings* settings = Settings();
    if (!model || !geometry || !settings)
        return E_FAIL;
    FormatProperties& format = FormatOf(*model);
    const AngleData angle = geometry->GetAngleData();

    const String readout = ReadAngle(angle, *settings, overlay);
    if (readout.empty()) {
        if (const auto record = RecordToRename(readout, kAngleNameString))
            Rename(*record, kAngleNameString, readout);
        DrawLegs(overlay, format, angle);
        return S_OK;
    }

    const Extent box = LabelBox(angle.label, LabelBoxSize(readout, format));
    if (GetValue(format, &FormatProperties::GetNoFill) == VARIANT_FALSE) {
        overlay.setFillColor(FillColourOf(format));
        overlay.AddInchFilledRectangle(box.min, box.max, 0);
    }
    DrawLegs(overlay, format, angle);
    DrawArc(overlay, angle, box);
    if (HasBorder(format))
        overlay.AddInchRectangle(box.min, box.max, 0);
    DrawReadout(overlay, format, readout, box);
    if (const auto record = RecordToRename(readout, kAngleNameString))
        Rename(*record, kAngleNameString, readout);
    return S_OK;
}

/// A change of zoom or scale raises UpdateLabel for a viewer that reads it; the draw checks the record's name anyway.
String CAngle2DView::ReadAngle(const AngleData& angle, SheetSettings& settings, const VexalOverlay& overlay)
{
    const double tolerance = PageScale(settings, overlay, angle.vertex).Tolerance();
    if (std::abs(tolerance - tolerance_) > kSameTolerance) {
        if (tolerance_ > kSameTolerance)
            updateLabel_ = VARIANT_TRUE;
        tolerance_ = tolerance;
    }
    return FormatAngleText(angle.endAngle - angle.startAngle, settings.GetAngleUnit(), settings.GetDecimalPrecision(),
                           tolerance, UserNumberStyle());
}

void CAngle2DView::DrawLegs(VexalOverlay& overlay, FormatProperties& format, const AngleData& angle)
{
    overlay.SetColor(LineColourOf(format));
    overlay.SetLineInchWeight(LineWeightOf(format) / kPointsPerInch);
    TakeAsHighlightTarget(overlay);
    for (const double direction : {angle.startAngle, angle.endAngle})
        if (const Point end = angle.vertex + kLegReach * Arm(angle, direction); IsFinite(end))
            overlay.AddInchPolyline(std::array{angle.vertex, end});
}

} // namespace vexal
