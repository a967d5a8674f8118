#pragma once

#include "measure/baseline.h"

#include <optional>

namespace vexal {

/// Where the parts of a length's dimension lie. Heights are inches above the measured segment, negative below it.
struct DimensionLayout
{
    Point label;
    double extensionStart = 0;
    double lineHeight = 0; ///< of the dimension line
    double extensionEnd = 0;
};

/// Lays the dimension out on the side of `label`, which is moved out when it is too close above the segment.
/// Without one it goes above the middle.
DimensionLayout PlaceDimension(const Baseline& measured, std::optional<Point> label);

/// Whether the arrows have to stand outside the extension lines to leave room for that many characters.
bool IsTooWide(std::size_t characters, const Baseline& measured);

} // namespace vexal
