#pragma once

#include "platform/renderer/scene.h"

#include <cairo.h>

namespace vexal::host {

/// Paints a scene, its own drawing first and then its overlays, on a white page of `size` inches.
/// `unitsPerInch` is that of the surface; markers keep the size that they have at the scene's zoom.
void Paint(cairo_t* canvas, VexalScene& scene, Point size, double unitsPerInch);

} // namespace vexal::host
