/*
 * Turns the selected markups into the enabled and checked states of the command items.
 * RefreshUiItemStates works out delete rights, leader choices and lock state and writes them to
 * the UiManager, or takes a shorter path when nothing is selected. The helpers that judge the
 * selection only read from the controls and their models. Nothing is kept between calls, so a
 * caller has to run it again after the selection or a lock has changed.
 */
#include "selection/menu_states.h"

#include "framework/model/model_access.h"
#include "interfaces/polyline.h"
#include "platform/toolkit/command_tokens.h"

#include <algorithm>

namespace vexal {
namespace {

using namespace Notifications::Tokens;

// The order of the values matters: GetLockState keeps the greatest one it finds.
enum class LockState
{
    NoneLockable,
    AllLocked,
    SomeUnlocked,
};

struct LeaderChoices
{
    bool canAdd = false;
    bool canRemove = false;
};

template <class I>
ComPtr<I> OnlyModel(SelectedControls markups)
{
    return markups.size() == 1 ? GetObject<I>(*markups.front(), &IDrawObjectControl2D::get_Parent) : nullptr;
}

// Markups that deny locking, or whose control lacks the interface asked for, don't count. One
// denied, one locked and one unlocked markup give SomeUnlocked; without the unlocked one the
// answer is AllLocked.
LockState GetLockState(SelectedControls markups)
{
    LockState state = LockState::NoneLockable;
    for (const auto& markup : markups) {
        const auto control = Query<IDrawObjectControl2D3>(markup);
        const int lock = control ? GetValue(*control, &IDrawObjectControl2D3::get_Lock) : Lock_Denied;
        if (lock != Lock_Denied)
            state = std::max(state, lock == Lock_Unlocked ? LockState::SomeUnlocked : LockState::AllLocked);
    }
    return state;
}

/// In a section without restrictions nobody is asked.
bool HaveDeleteRights(QzVexalSection* section, SelectedControls markups)
{
    if (!section || (!section->DeniesMarkupRights() && !section->DeniesMarkupDelete()))
        return true;
    // An empty span needs its own test, because all_of is true for it; under restrictions, no
    // markups means no rights.
    return !markups.empty() && std::ranges::all_of(markups, [](const auto& markup) {
        const auto control = Query<IDrawObjectControl2D2>(markup);
        return control && GetValue(*control, &IDrawObjectControl2D2::getHaveDeleteRights) != VARIANT_FALSE;
    });
}

/// A callout with a target has exactly one leader, which points at it. Only a leader that is a polyline can be removed
/// and made again by the undo; the additional leaders all are.
LeaderChoices CanAddOrRemoveLeader(SelectedControls markups)
{
    const auto callout = OnlyModel<IShape2D2>(markups);
    if (!callout || GetValue(*callout, &IDrawObject2D3::get_Lock) != Lock_Unlocked
        || GetObject<ICurve2D2>(*callout, &IShape2D::get_Target))
        return {};
    return {true, GetObject<IPolyline2D>(*callout, &IShape2D::get_Leader) || !AdditionalLeadersOf(*callout).empty()};
}

/// A disabled item is held so, against the viewer's own updates.
void Offer(UiManager& ui, const CommandToken& item, bool enabled)
{
    // The flag comes off before the state is set and goes back on only for a disabled item, so an
    // enabled one ends up without it.
    ui.SetItemFlag(item, false);
    ui.EnableItem(item, enabled);
    ui.SetItemFlag(item, !enabled);
}

void ShowEmptySelection(UiManager& ui)
{
    for (const CommandToken* item : {&kCOPYSELECTED, &kCUT, &kDELETE, &kLOCK})
        ui.EnableItem(*item, false);
    ui.CheckItem(kLOCK, false);
    DisableLeaderItems(ui);
}

} // namespace

void RefreshUiItemStates(Editor& editor, QzVexalSection* section, SelectedControls markups, bool isEmpty)
{
    UiManager* ui = editor.GetUiManager();
    if (!ui)
        return;
    if (isEmpty) {
        ShowEmptySelection(*ui);
        return;
    }

    const bool mayDelete = HaveDeleteRights(section, markups);
    const LeaderChoices leaders = mayDelete ? CanAddOrRemoveLeader(markups) : LeaderChoices();
    ui->EnableItem(kCOPYSELECTED, true);
    if (mayDelete)
        Offer(*ui, kPASTE, true);
    Offer(*ui, kSHAPETOOLS_ADD_LEADER, leaders.canAdd);
    Offer(*ui, kSHAPETOOLS_REMOVE_LEADER, leaders.canRemove);

    const LockState lock = GetLockState(markups);
    ui->SetItemFlag(kLOCK, false);
    ui->EnableItem(kLOCK, lock != LockState::NoneLockable);
    if (lock != LockState::NoneLockable)
        ui->CheckItem(kLOCK, lock == LockState::AllLocked);
    // With delete rights and one locked and one unlocked markup, cut and delete are enabled and
    // the lock item is unchecked. If nothing is lockable but deleting is allowed, both items keep
    // the state they had.
    if (lock != LockState::NoneLockable || !mayDelete)
        for (const CommandToken* item : {&kCUT, &kDELETE})
            Offer(*ui, *item, mayDelete && lock == LockState::SomeUnlocked);

    if (ui->PresentsSheet())
        editor.OnCommand(kClipboardChangedMessage, kUpdatePasteCommand);
}

bool IsTextBeingEdited(SelectedControls markups)
{
    auto text = OnlyModel<IText2DModify>(markups);
    // A callout keeps its text in an object of its own, so that one replaces the result of the
    // first query.
    if (const auto callout = OnlyModel<IShape2D>(markups))
        text = GetObject<IText2DModify>(*callout, &IShape2D::get_Text);
    return text && GetValue(*text, &IText2DModify::IsEditing) != 0;
}

void DisableLeaderItems(UiManager& ui)
{
    ui.EnableItem(kSHAPETOOLS_ADD_LEADER, false);
    ui.EnableItem(kSHAPETOOLS_REMOVE_LEADER, false);
}

} // namespace vexal
