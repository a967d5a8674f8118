#pragma once

#include "platform/viewer/editor.h"
#include "platform/viewer/text_component.h"

#include <array>

namespace vexal {

/// The viewer's edit menu and edit switch, which an in-place edit takes over and gives back.
class EditMenuLoan
{
public:
    explicit EditMenuLoan(Editor& editor);

    /// After a commit the menu is that of a selected markup with a step to undo; else it is as it was.
    void GiveBack(bool committed) const;

private:
    Editor& editor_;
    std::array<bool, 6> wasEnabled_{};
};

void EnableClipboardItems(Editor& editor, const ClipboardUi& enabled);

/// Turns on what the viewer offers whenever no text is being edited.
void EnableSheetItems(Editor& editor);

} // namespace vexal
