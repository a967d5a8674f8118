/*
 * Declares the set of selected controls, which serves callers through two interfaces and listens
 * privately to three messages. Its state falls into the stack of levels, the section and editor it
 * works for, and what it has registered with or fetched from the viewer. put_QzSection and then
 * Loaded prepare it for messages, the other methods work on the stack, and Close unregisters,
 * empties the stack and lets go of section and canvas.
 */
#pragma once

#include "interfaces/classes.h"
#include "interfaces/messages.h"
#include "interfaces/selection_set.h"
#include "platform/com/com_object.h"
#include "platform/viewer/canvas.h"
#include "platform/viewer/editor.h"

namespace vexal {

/// The stack of levels is kept in selection_set.cpp; selection_messages.cpp has the conversation with the viewer.
///
/// Deactivating a control can end a text edit, which transmits a command and redisplays this set. So every loop
/// that calls a control runs over a copy.
class CSelectionSet2 : public ISelectionSet2,
                       public ISelectionSetPriv2,
                       private BeginDrawMessage::Handler,
                       private ObjectsSelectionChangedMessage::Handler,
                       private MarkupLockChangeMessage::Handler
{
public:
    static constexpr const ClassInfo& kClass = classes::SelectionSet2;
    using Interfaces = InterfaceList<ISelectionSet2, ISelectionSetPriv2>;

    // The dispatchers refer to this object while its handlers are registered, so they must be
    // taken back before it goes.
    void FinalRelease() { Close(); }

    HRESULT Add(IUnknown* control) override;
    HRESULT Remove(IUnknown* control) override;
    HRESULT RemoveAll(VARIANT_BOOL notify) override;
    HRESULT get_All(IControlCollection2** controls) override;
    HRESULT get_AllTopLevel(IControlCollection2** controls) override;
    HRESULT get_CurrentLevel(SELECTION_LEVEL* level) override { return Return(CurrentLevel(), level); }
    HRESULT IsControlSelected(IUnknown* control, VARIANT_BOOL* isSelected, IUnknown** existingControl) override;
    HRESULT UpdateDisplay(IVexalDisplayCanvasCOM* canvas, VARIANT_BOOL forceRedraw,
                          VARIANT_BOOL fireMarkupChangeEvents) override;
    HRESULT get_IsEmpty(VARIANT_BOOL* isEmpty) override;
    HRESULT get_AllAtLevel(SELECTION_LEVEL level, IControlCollection2** controls) override;
    HRESULT Close() override;
    HRESULT get_ObjectNode(IUnknown** node) override { return objectNode_.AssignTo(node); }
    // The node stored here also decides whether ClearAll, when asked to notify, announces the
    // emptied selection.
    HRESULT put_ObjectNode(IUnknown* node) override { return Store(Query<IQzPageObjectNode>(node), objectNode_); }

    HRESULT Dump(int) override { return S_OK; }
    HRESULT put_QzSection(VARIANT section, VARIANT editor) override;
    HRESULT Loaded() override;

private:
    using Controls = std::vector<ComPtr<IDrawObjectControl2D>>;
    using Dispatcher = QMXApplicationFramework::QMXAppMessageDispatcher;
    using Answer = std::unique_ptr<QMXApplicationFramework::QMXAppMessage::Response>;

    struct SelectionLevelEntry
    {
        SELECTION_LEVEL level;
        Controls controls;
    };

    // An empty stack counts as LEVEL_NONE, so the first control added doesn't match it and gets a
    // new entry.
    SELECTION_LEVEL CurrentLevel() const { return levels_.empty() ? LEVEL_NONE : levels_.back().level; }
    Controls AllControls() const;
    Controls Markups() const;
    /// Goes by the bottom level alone.
    bool IsEmpty() const { return levels_.empty() || levels_.front().controls.empty(); }
    /// Answers the callout whose text edit this has ended, if any.
    ComPtr<IDrawObjectControl2D> ClearAll(bool notify, bool restoreColour);
    void DeselectNonMarkupControls();
    void Announce(const Controls& controls, bool cleared) const;

    Answer OnMessage(const BeginDrawMessage& message) override;
    Answer OnMessage(const ObjectsSelectionChangedMessage& message) override;
    Answer OnMessage(const MarkupLockChangeMessage& message) override;
    bool FollowZoom();
    bool IsActive() const { return editor_ && editor_->GetActiveSection() == section_; }
    ComPtr<IDrawObjectControl2D> FindControlForObject(ObjectFramework::Observable* object) const;
    void Unregister();

    std::vector<SelectionLevelEntry> levels_; ///< the deepest last
    // Neither the section nor the editor is owned. The section has to stay alive until Close or
    // until put_QzSection brings another.
    QzVexalSection* section_ = nullptr;
    Editor* editor_ = nullptr;
    /// Where the handlers are registered.
    Dispatcher* sectionDispatcher_ = nullptr;
    // Stays null if the editor had no UiManager when Loaded ran; the selection and lock messages
    // then don't arrive.
    Dispatcher* uiDispatcher_ = nullptr;
    // Fetched from the viewer on a draw message and let go by Close. While it is null, selection
    // messages change the stack without a redraw.
    ComPtr<IVexalDisplayCanvasCOM> displayCanvas_;
    ComPtr<IQzPageObjectNode> objectNode_;
    // Starts at zero, which differs from a real pixel size, so the first draw with a selection
    // updates the display.
    double lastOverlayScale_ = 0;
    // True from the moment a loaded set is given a section until the next successful
    // UpdateDisplay.
    bool sectionChanged_ = false;
};

} // namespace vexal
