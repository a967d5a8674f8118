/*
 * Switches the viewer's menu items when an in-place edit begins and ends. The constructor notes
 * the state of each lent item before changing it, and `GiveBack` walks the same table in the same
 * order, so an item's position in the table ties it to its noted state. The two free functions set
 * items outright and note nothing.
 */
#include "text/edit_menu.h"

#include "platform/toolkit/command_tokens.h"

namespace vexal {
namespace {

using namespace Notifications::Tokens;

constexpr int kCommandMessage = 0x0111;

struct LentItem
{
    const CommandToken& token;
    std::optional<bool> duringEdit;  ///< none leaves it to the editing window
    std::optional<bool> afterCommit; ///< none gives it back as it was
};

// Needs as many rows as `wasEnabled_` has places, since both loops index that array by row. Undo,
// for example, is off during the edit, on after a commit, and as it was after an edit given up.
constexpr LentItem kLentItems[] = {{kCOPYSELECTED, {}, true}, {kCUT, {}, true},     {kPASTE, true, {}},
                                   {kDELETE, {}, true},       {kUNDO, false, true}, {kREDO, false, false}};

void Enable(Editor& editor, const CommandToken& item, bool enabled)
{
    if (UiManager* menu = editor.GetUiManager())
        menu->EnableItem(item, enabled);
}

} // namespace

EditMenuLoan::EditMenuLoan(Editor& editor) : editor_(editor)
{
    UiManager* menu = editor_.GetUiManager();
    for (std::size_t i = 0; const LentItem& item : kLentItems) {
        // Noted before the item is changed; without a menu it counts as disabled.
        wasEnabled_[i++] = menu && menu->IsItemEnabled(item.token);
        if (item.duringEdit)
            Enable(editor_, item.token, *item.duringEdit);
    }
    Enable(editor_, kCOPYTOCLIPBOARD, false);
    if (Viewer* viewer = editor_.GetViewer())
        viewer->SetEditSwitch(true);
}

void EditMenuLoan::GiveBack(bool committed) const
{
    for (std::size_t i = 0; const LentItem& item : kLentItems) {
        const bool before = wasEnabled_[i++];
        // Only a commit looks at `afterCommit`; paste has none there, so it returns to its noted
        // state either way.
        Enable(editor_, item.token, committed ? item.afterCommit.value_or(before) : before);
    }
    Enable(editor_, kCOPYTOCLIPBOARD, true);
    if (Viewer* viewer = editor_.GetViewer()) {
        viewer->SetEditSwitch(false);
        editor_.OnCommand(kCommandMessage, kUpdatePasteCommand);
    }
}

void EnableClipboardItems(Editor& editor, const ClipboardUi& enabled)
{
    Enable(editor, kCOPYSELECTED, enabled.copy);
    Enable(editor, kCUT, enabled.cut);
    Enable(editor, kPASTE, enabled.paste);
    Enable(editor, kSELECTALL, enabled.selectAll);
    Enable(editor, kDELETE, enabled.remove);
}

void EnableSheetItems(Editor& editor)
{
    Enable(editor, kCOPYTOCLIPBOARD, true);
    Enable(editor, kSELECTALL, true);
}

} // namespace vexal
