#pragma once

#include "host/files/files.h"
#include "host/viewer/workspace.h"

namespace vexal::host {

/// Gives `sink` the open document as the text of its file. Throws when a model cannot be written.
void WriteDocument(Workspace& workspace, const Sink& sink);
/// That text in one piece.
std::string DocumentXml(Workspace& workspace);

/// One markup's element.
std::string MarkupXml(Sheet& sheet, IDrawObject2D& markup);

} // namespace vexal::host
