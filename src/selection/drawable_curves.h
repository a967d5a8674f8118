#pragma once

#include "platform/geometry/curves.h"

#include <optional>

namespace vexal {

/// The curve that a drawable's parameters describe: a composite for a point list, else an elliptic arc.
/// None for another kind of drawable, for one without extent, and for parameters that make no sense.
std::optional<Curve> CurveFromDrawableParameters(std::span<const double> parameters);

} // namespace vexal
