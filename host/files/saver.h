#pragma once

#include "host/viewer/workspace.h"

namespace vexal::host {

/// The open document as the text of its file. Throws when a model cannot be written.
std::string DocumentXml(Workspace& workspace);

/// One markup's element.
std::string MarkupXml(Sheet& sheet, IDrawObject2D& markup);

} // namespace vexal::host
