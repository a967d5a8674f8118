/*
 * Defines the constant description that CSumLength2D hands to MeasurementModel: its model, view
 * and control classes, its polyline kind and its markup type.
 */
#include "measure/sum/sum.h"

#include "interfaces/markup_types.h"

namespace vexal {
namespace {

// Listed as disabled on upgrade: an open path encloses nothing to fill.
constexpr FormatPropertyType kUnusedProperties[] = {FormatProperty_FillColor, FormatProperty_NoFill,
                                                    FormatProperty_NoTransparency};

} // namespace

// The control is the general polyline one, as a sum has none of its own.
constexpr MeasurementKind CSumLength2D::kKind{
    .model = {u"SumLength2D", classes::SumLength2D, classes::SumLength2DView, classes::Polyline2DControl},
    .polylineKind = PolylineKind_SumOfLengths,
    .typeCode = MarkupTypeCode::SumOfLengths,
    .markupType = markup_type::kSumOfLengths,
    .enabledOnUpgrade = kLineProperties,
    .disabledOnUpgrade = kUnusedProperties,
};

} // namespace vexal
