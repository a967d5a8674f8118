#pragma once

#include "host/document/sheet.h"

namespace vexal::host {

/// Writes a picture of the sheet with its markups and grips, as PNG, SVG or PDF by the ending of `path`.
/// A PNG has the pixels of the current zoom, up to 8192 a side.
void Render(Sheet& sheet, const std::string& path);

} // namespace vexal::host
