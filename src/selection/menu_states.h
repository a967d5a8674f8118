#pragma once

#include "interfaces/control.h"
#include "platform/viewer/editor.h"

#include <span>

namespace vexal {

using SelectedControls = std::span<const ComPtr<IDrawObjectControl2D>>;

/// Brings copy, cut, delete, paste, lock and the two leader items in line with the selected markups. A selection
/// of only a part or a grip has none, and yet is not empty.
void RefreshUiItemStates(Editor& editor, QzVexalSection* section, SelectedControls markups, bool isEmpty);

/// Whether the one selected markup is a text, or a callout, whose text is being edited.
bool IsTextBeingEdited(SelectedControls markups);

void DisableLeaderItems(UiManager& ui);

} // namespace vexal
