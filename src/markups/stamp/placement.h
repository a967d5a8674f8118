#pragma once

#include "framework/box.h"
#include "interfaces/custom_stamp.h"

namespace vexal {

/// Where a stamp's symbol stands on the page.
struct Placement
{
    Point translation;
    double scale = 1;
    double rotation = 0;
    /// In the symbol's own frame, so that (0, 0), which is all that commands set, is the translation point.
    Point rotationCentre{};
};

Placement PlacementOf(ICustomStamp2& stamp);
void GivePlacement(ICustomStampModify2& stamp, const Placement& placement);

/// The placement that results when a corner grip of the stamp's `box` is dragged to `pointer`. The opposite corner
/// stays put and the stamp keeps its shape; past that corner the scale is negative. A box without area cannot be
/// scaled.
Placement ScaledByCorner(const Placement& placement, const Box& box, int grip, Point pointer);

} // namespace vexal
