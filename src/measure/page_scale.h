#pragma once

#include "platform/renderer/drawing_scale.h"
#include "platform/renderer/overlay.h"
#include "platform/viewer/sheet_settings.h"

namespace vexal {

/// How page inches turn into drawing units at one place of a sheet: by the scale that the drawing carries there, else
/// by the sheet scale. A sheet scale whose drawing units a paper unit are no normal number above 0, as with a paper
/// length of 0, gives values that are not finite.
class PageScale
{
public:
    PageScale(SheetSettings& settings, const VexalOverlay& overlay, Point place);

    /// What the drawing calls its unit here; empty when it does not say.
    const String& UnitName() const { return unitName_; }

    double LengthOf(std::span<const Point> path) const;
    double AreaOf(double squareInches) const;
    /// The diagonal of one screen pixel.
    double Tolerance() const;

private:
    Point ToDrawing(Point point) const;

    /// Drawing units a paper unit, taken once, so that two lengths of a scale too long or too short for a double to
    /// multiply still give their ratio.
    double ratio_;
    double paperFactor_; ///< paper units an inch
    double pixel_;       ///< in inches
    std::optional<Matrix4> matrix_;
    String unitName_;
};

} // namespace vexal
