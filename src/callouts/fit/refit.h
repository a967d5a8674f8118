#pragma once

#include "framework/box.h"
#include "interfaces/shape.h"
#include "platform/viewer/commands.h"

namespace vexal {

class Editor;

// The two ways in which body and leaders follow a text that has changed its size. Every leader keeps its tip.

/// The step that fits them to a text with that box; null for a callout without a rectangle or a tag for its body.
ComPtr<IDataChangeCommandGroup> MakeRefitCmd(IShape2D& callout, const Box& text, StringView page, Editor* editor);

/// Fits them to the text in its new font size, at once and without a command.
HRESULT RefitToFontSize(IShape2D& callout, Editor* editor);

} // namespace vexal
