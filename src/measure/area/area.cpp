/*
 * Fills in the constant description that the area model passes to its base: its class names, its
 * polyline kind, its markup type, and the format properties that an upgrade enables or disables.
 */
#include "measure/area/area.h"

#include "interfaces/markup_types.h"

namespace vexal {
namespace {

constexpr FormatPropertyType kUsedProperties[] = {FormatProperty_Bold, FormatProperty_NoTransparency};
constexpr FormatPropertyType kUnusedProperties[] = {FormatProperty_LineWeight, FormatProperty_LineColor};

} // namespace

constexpr MeasurementKind CArea2D::kKind{
    .model = {u"Area2D", classes::Area2D, classes::Area2DView, classes::Polyline2DControl},
    .polylineKind = PolylineKind_Area,
    .typeCode = MarkupTypeCode::Area,
    .markupType = markup_type::kArea,
    .enabledOnUpgrade = kUsedProperties,
    .disabledOnUpgrade = kUnusedProperties,
};

} // namespace vexal
