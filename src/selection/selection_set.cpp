/*
 * Keeps the selected controls as a stack of levels and draws the deepest one on the overlay. Add
 * and Remove only change the stack; UpdateDisplay has to follow to show the result, set the active
 * section's selection flag and bring the menu up to date. ClearAll is the common way to empty the
 * set, used by Add, RemoveAll and Close. Controls are deactivated and recoloured before the stack
 * is emptied, and such a call can change this set while a method is still at work.
 */
#include "selection/selection_set.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "platform/com/activation.h"
#include "selection/menu_states.h"

#include <algorithm>

namespace vexal {
namespace {

using Control = ComPtr<IDrawObjectControl2D>;

ComPtr<IUnknown> ParentOf(const Control& control)
{
    return GetObject<IUnknown>(*control, &IDrawObjectControl2D::get_Parent);
}

SELECTION_LEVEL LevelOf(const Control& control)
{
    return GetValue(*control, &IDrawObjectControl2D::get_Level, LEVEL_NONE);
}

void ConvertColor(const Control& control, bool selected, bool redraw)
{
    if (const auto coloured = Query<IDrawObjectControl2D2>(control))
        coloured->ConvertColor(selected ? 1 : 0, redraw ? 1 : 0);
}

bool IsCallout(const Control& control)
{
    const auto typed = Query<IDrawObjectControl2D2>(control);
    return typed && GetValue(*typed, &IDrawObjectControl2D2::get_Type) == SHAPECONTROL;
}

/// The control itself, else one with the same parent.
Control FindSame(const std::vector<Control>& controls, const Control& wanted)
{
    auto found = std::ranges::find(controls, wanted);
    // Two control objects for one model count as the same, so the control found may be another
    // object than the one asked for.
    if (found == controls.end())
        found = std::ranges::find(controls, ParentOf(wanted), ParentOf);
    return found == controls.end() ? nullptr : *found;
}

HRESULT ReturnCollection(const std::vector<Control>& controls, IControlCollection2** out)
{
    const auto collection = Create<IControlCollection2>(classes::ControlCollection2);
    if (!collection)
        return E_FAIL;
    for (const Control& control : controls)
        collection->Add(control.Get());
    return collection.CopyTo(out);
}

HRESULT NotAControl(IUnknown* object)
{
    return object ? E_FAIL : E_POINTER;
}

} // namespace

HRESULT CSelectionSet2::Add(IUnknown* object)
{
    const auto control = Query<IDrawObjectControl2D>(object);
    if (!control)
        return NotAControl(object);
    const SELECTION_LEVEL level = LevelOf(control);
    if (level == LEVEL_NONE)
        return S_OK;

    // Peers of the current level join it. Only the identical object is a duplicate here; unlike in
    // FindSame, the parents aren't compared.
    if (level == CurrentLevel()) {
        if (Controls& peers = levels_.back().controls; std::ranges::find(peers, control) == peers.end())
            peers.push_back(control);
        return S_OK;
    }
    // A control from a shallower level clears the whole stack first, not just the levels deeper
    // than its own.
    if (level < CurrentLevel())
        Add(ClearAll(false, true).Get());
    levels_.push_back({level, {control}});
    return S_OK;
}

HRESULT CSelectionSet2::Remove(IUnknown* object)
{
    const auto control = Query<IDrawObjectControl2D>(object);
    if (!control)
        return NotAControl(object);
    // Only the deepest level is searched, so a control that is selected on a lower one gives
    // E_FAIL.
    const Control found = levels_.empty() ? nullptr : FindSame(levels_.back().controls, control);
    if (!found)
        return E_FAIL;

    control->OnDeactivate();
    if (LevelOf(control) == LEVEL_TOP)
        ConvertColor(control, false, true);
    // OnDeactivate may have changed the stack, so it is tested again before back() is used.
    if (!levels_.empty())
        std::erase(levels_.back().controls, found);
    // An emptied LEVEL_TOP entry stays in the stack, which is why IsEmpty also looks at the
    // controls of the bottom entry.
    if (CurrentLevel() > LEVEL_TOP && levels_.back().controls.empty())
        levels_.pop_back();
    return S_OK;
}

HRESULT CSelectionSet2::RemoveAll(VARIANT_BOOL notify)
{
    // Colours are redrawn only if a loaded set hasn't been given a new section since the last
    // UpdateDisplay and the canvas is ready.
    VexalScene* scene = section_ && !sectionChanged_ ? section_->GetScene() : nullptr;
    auto* canvas = scene ? dynamic_cast<VexalDisplayCanvas*>(scene->GetCanvas()) : nullptr;
    // A callout whose text edit has just ended goes back into the emptied set. If there is none,
    // Add gets null and returns an error, which is ignored.
    Add(ClearAll(notify == VARIANT_TRUE, canvas && canvas->IsReady()).Get());
    return S_OK;
}

Control CSelectionSet2::ClearAll(bool notify, bool restoreColour)
{
    const Controls controls = AllControls();
    Control editedCallout;
    // S_OK from a callout is taken as the end of its text edit; if several answer so, the last one
    // is kept.
    for (const Control& control : controls)
        if (control->OnDeactivate() == S_OK && IsCallout(control))
            editedCallout = control;
    for (const Control& control : controls)
        ConvertColor(control, false, restoreColour);
    // Emptied after the controls were called, so anything they added to the stack meanwhile goes
    // too.
    levels_.clear();

    // The node is dropped in any case, but the viewer is told only if one was set and `notify` is
    // true.
    if (std::exchange(objectNode_, nullptr) && notify)
        Announce({}, true);
    return editedCallout;
}

void CSelectionSet2::DeselectNonMarkupControls()
{
    for (const Control& control : AllControls()) {
        const auto model = Query<IDrawObject2D>(ParentOf(control));
        // A control whose parent isn't an IDrawObject2D can't be judged here and stays selected.
        if (!model || IsMarkup(*model))
            continue;
        control->OnDeactivate();
        ConvertColor(control, false, true);
        for (SelectionLevelEntry& entry : levels_)
            std::erase(entry.controls, control);
    }
    std::erase_if(levels_, [](const SelectionLevelEntry& entry) { return entry.controls.empty(); });
    if (levels_.empty())
        objectNode_ = nullptr;
}

/// Clears the selection whatever it held, as viewers that close a sheet rely on.
HRESULT CSelectionSet2::Close()
{
    Unregister();
    // Unlike in RemoveAll, the callout that ClearAll answers isn't added back, so the set ends up
    // empty.
    ClearAll(false, true);
    section_ = nullptr;
    return Store(nullptr, displayCanvas_);
}

CSelectionSet2::Controls CSelectionSet2::AllControls() const
{
    Controls all;
    for (const SelectionLevelEntry& entry : levels_)
        all.insert(all.end(), entry.controls.begin(), entry.controls.end());
    return all;
}

// Answers what is on LEVEL_TOP, not what is deepest; without such an entry the result is empty.
CSelectionSet2::Controls CSelectionSet2::Markups() const
{
    const auto top = std::ranges::find(levels_, LEVEL_TOP, &SelectionLevelEntry::level);
    return top == levels_.end() ? Controls() : top->controls;
}

HRESULT CSelectionSet2::get_All(IControlCollection2** controls)
{
    return levels_.empty() ? E_FAIL : ReturnCollection(AllControls(), controls);
}

// The top level meant here is the top of the stack, which is the deepest level, and not LEVEL_TOP.
HRESULT CSelectionSet2::get_AllTopLevel(IControlCollection2** controls)
{
    RETURN_IF_FAILED(Return(nullptr, controls));
    return levels_.empty() ? E_FAIL : ReturnCollection(levels_.back().controls, controls);
}

HRESULT CSelectionSet2::get_AllAtLevel(SELECTION_LEVEL level, IControlCollection2** controls)
{
    ComPtr<IControlCollection2>().AssignTo(controls);
    const auto entry = std::ranges::find(levels_, level, &SelectionLevelEntry::level);
    if (entry == levels_.end())
        return E_FAIL;
    return controls ? ReturnCollection(entry->controls, controls) : S_OK;
}

HRESULT CSelectionSet2::get_IsEmpty(VARIANT_BOOL* isEmpty)
{
    return Return(ToVariantBool(IsEmpty()), isEmpty);
}

HRESULT CSelectionSet2::IsControlSelected(IUnknown* object, VARIANT_BOOL* isSelected, IUnknown** existingControl)
{
    if (!existingControl)
        return E_NOINTERFACE;
    const auto control = Query<IDrawObjectControl2D>(object);
    if (!control)
        return NotAControl(object);
    const Control found = FindSame(AllControls(), control);
    RETURN_IF_FAILED(Return(ToVariantBool(static_cast<bool>(found)), isSelected));
    return found ? found.AssignTo(existingControl) : S_OK;
}

HRESULT CSelectionSet2::UpdateDisplay(IVexalDisplayCanvasCOM* canvas, VARIANT_BOOL forceRedraw,
                                      VARIANT_BOOL fireMarkupChangeEvents)
{
    const auto overlay = canvas ? canvas->GetOverlayCOM(kUiOverlay) : nullptr;
    if (!overlay)
        return canvas ? E_FAIL : E_POINTER;
    sectionChanged_ = false;
    overlay->ClearItems();

    const Controls shown = levels_.empty() ? Controls() : levels_.back().controls;
    for (const Control& control : shown) {
        control->put_overlay(overlay.Get());
        control->Stylize();
        ConvertColor(control, true, true);
    }
    if (fireMarkupChangeEvents == VARIANT_TRUE)
        Announce(shown, false);

    if (editor_) {
        if (QzSection* active = editor_->GetActiveSection())
            active->SetHasSelection(!shown.empty());
        // While a text is being edited only the two leader items are switched off; the rest of the
        // menu keeps its state, whatever `forceRedraw` says.
        if (!IsTextBeingEdited(Markups())) {
            if (forceRedraw == VARIANT_TRUE)
                RefreshUiItemStates(*editor_, section_, Markups(), IsEmpty());
        } else if (UiManager* ui = editor_->GetUiManager()) {
            DisableLeaderItems(*ui);
        }
    }
    canvas->InvalidateOverlays(forceRedraw != VARIANT_FALSE);
    return S_OK;
}

void CSelectionSet2::Announce(const Controls& controls, bool cleared) const
{
    Viewer* viewer = editor_ ? editor_->GetViewer() : nullptr;
    if (!viewer)
        return;
    QzSection* active = editor_->GetActiveSection();
    const String page = active ? active->GetPageDescriptor() : String();

    // Being a set, it holds a single id for several controls of one markup. Controls without a
    // markup record are left out, but the message is sent even with no ids.
    std::set<LONG> ids;
    for (const Control& control : controls) {
        const auto model = Query<IDrawObject2D>(ParentOf(control));
        const auto record =
            model && IsMarkup(*model) && !page.empty() ? FindRecord(editor_, page, IdOf(model.Get())) : nullptr;
        if (const MarkupRecordData* data = record ? record->GetObject() : nullptr)
            ids.insert(data->markupId);
    }
    viewer->GetDispatcher().DispatchAppMessage(ObjectsPickedMessage(std::move(ids), cleared));
}

} // namespace vexal
