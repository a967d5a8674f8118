/*
 * Connects the selection set to the viewer: which section and editor it serves, and how it answers
 * their messages. put_QzSection must come first, then Loaded registers the handlers, and
 * Unregister takes them back. While registered, a draw message makes the grips follow the zoom, a
 * selection message adds or removes controls, and a lock message refreshes the menu. The last two
 * act only while this set's section is the active one.
 */
#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "selection/markup_object.h"
#include "selection/menu_states.h"
#include "selection/selection_set.h"

namespace vexal {

HRESULT CSelectionSet2::put_QzSection(VARIANT section, VARIANT editor)
{
    if (!PointerIn<QzVexalSection>(section) || !PointerIn<Editor>(editor))
        return E_FAIL;
    // Read before Unregister, which clears sectionDispatcher_. A set that was already loaded is
    // marked as changed, and RemoveAll then clears without redrawing colours until UpdateDisplay
    // resets the mark.
    sectionChanged_ |= sectionDispatcher_ != nullptr;
    Unregister();
    editor_ = PointerIn<Editor>(editor);
    return Store(PointerIn<QzVexalSection>(section), section_);
}

HRESULT CSelectionSet2::Loaded()
{
    if (!section_)
        return E_FAIL;
    // The section's dispatcher doubles as the sign that the handlers are registered, so a second
    // call adds none.
    if (sectionDispatcher_)
        return S_OK;

    sectionDispatcher_ = &section_->GetDispatcher();
    sectionDispatcher_->registerMessageHandler(static_cast<BeginDrawMessage::Handler&>(*this));
    if (UiManager* ui = editor_->GetUiManager()) {
        uiDispatcher_ = &ui->GetDispatcher();
        uiDispatcher_->registerMessageHandler(static_cast<ObjectsSelectionChangedMessage::Handler&>(*this));
        uiDispatcher_->registerMessageHandler(static_cast<MarkupLockChangeMessage::Handler&>(*this));
    }
    return S_OK;
}

// Can be called repeatedly or before Loaded: each pointer is set to null as it is taken, and a
// null one is skipped.
void CSelectionSet2::Unregister()
{
    if (Dispatcher* dispatcher = std::exchange(sectionDispatcher_, nullptr))
        dispatcher->unregisterMessageHandler(static_cast<BeginDrawMessage::Handler&>(*this));
    if (Dispatcher* dispatcher = std::exchange(uiDispatcher_, nullptr)) {
        dispatcher->unregisterMessageHandler(static_cast<ObjectsSelectionChangedMessage::Handler&>(*this));
        dispatcher->unregisterMessageHandler(static_cast<MarkupLockChangeMessage::Handler&>(*this));
    }
}

CSelectionSet2::Answer CSelectionSet2::OnMessage(const BeginDrawMessage&)
{
    using State = BeginDrawMessage::Response::State;
    auto response = std::make_unique<BeginDrawMessage::Response>();
    response->setState(FollowZoom() ? State::Success : State::Failure);
    return response;
}

/// Grips keep their size and distance in pixels, so they are drawn again at a new zoom.
bool CSelectionSet2::FollowZoom()
{
    constexpr double kSameScale = 1e-10;
    if (!editor_)
        return false;
    if (Viewer* viewer = displayCanvas_ ? nullptr : editor_->GetViewer())
        displayCanvas_ = viewer->GetDisplayCanvas();
    if (levels_.empty())
        return true;

    const auto overlay = displayCanvas_ ? displayCanvas_->GetOverlayCOM(kUiOverlay) : nullptr;
    if (!overlay)
        return false;
    if (const double scale = overlay->GetPixelSize(); std::abs(scale - lastOverlayScale_) > kSameScale) {
        // Only the scale is different here, so the menu isn't refreshed and no picked objects are
        // announced.
        UpdateDisplay(displayCanvas_.Get(), VARIANT_FALSE, VARIANT_FALSE);
        lastOverlayScale_ = scale;
    }
    return true;
}

CSelectionSet2::Answer CSelectionSet2::OnMessage(const ObjectsSelectionChangedMessage& message)
{
    if (!IsActive())
        return nullptr;
    if (message.replace)
        DeselectNonMarkupControls();
    for (ObjectFramework::Observable* object : message.objects)
        if (const auto control = IsMarkupObject(object) ? FindControlForObject(object) : nullptr)
            message.selected ? Add(control.Get()) : Remove(control.Get());

    // The last argument keeps the set from announcing back to the viewer a selection that came
    // from it.
    if (displayCanvas_ && Failed(UpdateDisplay(displayCanvas_.Get(), VARIANT_TRUE, VARIANT_FALSE)))
        return nullptr;
    if (Viewer* viewer = editor_->GetViewer())
        viewer->ActivateSelectorTool();
    return nullptr;
}

/// Every sheet's set hears this, but the menu belongs to the one that is shown.
CSelectionSet2::Answer CSelectionSet2::OnMessage(const MarkupLockChangeMessage&)
{
    if (IsActive())
        RefreshUiItemStates(*editor_, section_, Markups(), IsEmpty());
    return nullptr;
}

// Goes from the instance's identifier to the page's id, then to the model and that model's
// control; if one of these isn't found, the answer is null.
ComPtr<IDrawObjectControl2D> CSelectionSet2::FindControlForObject(ObjectFramework::Observable* object) const
{
    auto* instance = dynamic_cast<ObjectFramework::ObservableLegacyInstance*>(object);
    const auto page = instance ? FindPage(editor_, section_->GetPageDescriptor()) : nullptr;
    const auto id = page ? page->FindId(instance->Identifier()) : std::nullopt;
    const auto model = id ? Query<IDrawObject2D>(page->GetItemModel(*id)) : nullptr;
    return model ? ControlOf(*model) : nullptr;
}

} // namespace vexal
