#pragma once

#include "host/viewer/workspace.h"

namespace vexal::host {

/// The most bytes that a document holds, and those words for it.
inline constexpr std::size_t kLargestDocument = std::size_t{256} << 20;
inline constexpr std::string_view kLargestDocumentText = "256 MiB, the most that a document holds";

/// Replaces the open document by the one in `xml`, or throws an error that names `file` and the line and leaves it.
void LoadDocument(Workspace& workspace, std::string_view xml, const std::string& file);

/// The command that puts a copy of a markup, given as its element, on the current sheet under a new id.
ComPtr<IDataChangeCommand> CopyCommand(Workspace& workspace, std::string_view element, MarkupId id);

} // namespace vexal::host
