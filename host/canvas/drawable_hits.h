#pragma once

#include "platform/renderer/drawable.h"

namespace vexal::host {

// Fills and text are hit anywhere inside, everything else only along its stroke. A snap marker is never hit: it would
// hide the grip that it marks.

/// Whether the drawable comes within `reach` inches of `point`.
bool IsNear(const DL::Drawable& drawable, Point point, double reach);

bool Touches(const DL::Drawable& drawable, const Extent& area);

/// `area` with `margin` added on every side.
Extent Grown(const Extent& area, double margin);

} // namespace vexal::host
