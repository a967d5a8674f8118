#pragma once

#include "framework/control/private_transmitter.h"
#include "framework/control/rights.h"
#include "interfaces/classes.h"
#include "interfaces/control.h"
#include "interfaces/point_snapper.h"
#include "interfaces/view.h"
#include "platform/com/com_object.h"
#include "platform/renderer/ui_overlay.h"

namespace vexal {

/// The base of every control and grip: its properties, rights, overlay item and snapping, and the life of the clone
/// that stands in for the markup during a drag. As a feedback it hears everything and does nothing.
class CDrawObjectControlImpl : public IDrawObjectControl2D3, public IControlFeedBack
{
public:
    using Interfaces = InterfaceList<IDrawObjectControl2D3, IControlFeedBack>;

    HRESULT get_Parent(IUnknown** parent) override { return parent_ ? parent_.AssignTo(parent) : E_FAIL; }
    HRESULT put_Parent(IUnknown* parent) override { return Store(parent, parent_); }
    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT get_Level(SELECTION_LEVEL* level) override;
    HRESULT get_overlay(IUnknown** overlay) override { return overlay_ ? overlay_.AssignTo(overlay) : E_FAIL; }
    HRESULT put_overlay(IUnknown* overlay) override;
    HRESULT get_pageDescriptor(BSTR* page) override { return ReturnText(page_, page); }
    HRESULT put_pageDescriptor(BSTR page) override { return page ? Store(TextOf(page), page_) : E_POINTER; }
    HRESULT get_OverlayLevel(int* level) override { return Return(overlayLevel_, level); }
    HRESULT put_OverlayLevel(int level) override { return Store(level, overlayLevel_); }
    HRESULT get_SnapEndPts(LONG* snap) override { return Return(snapEndPoints_, snap); }
    HRESULT put_SnapEndPts(LONG snap) override { return Store(snap, snapEndPoints_); }
    HRESULT OnDeactivate() override { return S_OK; }
    HRESULT OnLeftMouseDown(double, double) override { return S_OK; }
    HRESULT OnLeftButtonDoubleClick(double, double) override { return S_OK; }
    HRESULT get_Transmitter(IUnknown** transmitter) override { return viewerTransmitter_.CopyTo(transmitter); }
    HRESULT put_Transmitter(IUnknown* transmitter) override;
    HRESULT get_ControlFeedBack(IUnknown** feedback) override { return feedback_.CopyTo(feedback); }
    HRESULT put_ControlFeedBack(IUnknown* feedback) override;
    HRESULT get_ShouldSnap(LONG* snap) override { return Return(shouldSnap_, snap); }
    HRESULT put_ShouldSnap(LONG snap) override { return Store(snap, shouldSnap_); }
    HRESULT OnCommand(int message, LONG wparam, std::intptr_t lparam, IUnknown* handled) override;
    HRESULT DelayRedraw(LONG delay) override;
    HRESULT Close() override;
    HRESULT LeaderSnapToTarget() override { return E_NOTIMPL; }
    HRESULT get_RotateDisable(LONG* disable) override { return Return(rotateDisable_, disable); }
    HRESULT put_RotateDisable(LONG disable) override { return Store(disable, rotateDisable_); }
    HRESULT get_Type(CONTROL_TYPE* type) override { return Return(type_, type); }
    HRESULT put_Type(CONTROL_TYPE type) override { return Store(type, type_); }
    HRESULT ConvertColor(LONG isSelected, LONG changeColor) override;
    HRESULT getHaveEditRights(VARIANT_BOOL* allowed) override { return ReturnRight(Right::Edit, allowed); }
    HRESULT getHaveDeleteRights(VARIANT_BOOL* allowed) override { return ReturnRight(Right::Delete, allowed); }
    HRESULT get_Lock(int* lock) override;
    HRESULT put_Lock(int lock) override;

    HRESULT HandleDragged(int, double, double, IUnknown*, MarkupId) override { return S_OK; }
    HRESULT HandleEndDrag(int, double, double, IDataChangeCommand**, IUnknown*, MarkupId) override { return S_OK; }
    HRESULT ComponentDragged(double, double, IUnknown*, MarkupId) override { return S_OK; }
    HRESULT ComponentBeginDrag(double, double, IUnknown*, MarkupId) override { return S_OK; }
    HRESULT ComponentEndDrag(double, double, IDataChangeCommand**, IUnknown*, MarkupId) override { return S_OK; }
    HRESULT ComponentResized(double, double, double, double, IUnknown*, IDataChangeCommand**) override { return S_OK; }
    HRESULT CreateModifyCmd(IDataChangeCommand**, VARIANT, VARIANT) override { return S_OK; }
    HRESULT ComponentDoubleClicked(double, double, IUnknown*) override { return S_OK; }
    HRESULT ComponentDeactivate(IUnknown*) override { return S_OK; }
    HRESULT DistributeDelayRedraw(LONG) override { return S_OK; }

protected:
    explicit CDrawObjectControlImpl(CONTROL_TYPE type = OBJECTCONTROL) : type_(type) {}

    IDrawObjectControl2D3* Self() { return this; }

    /// The parent as the interface `I`; null after `Close`.
    template <class I>
    ComPtr<I> Parent() const
    {
        return Query<I>(parent_);
    }

    /// The model: the parent, or for a grip the parent of its owner.
    ComPtr<IDrawObject2D3> GetDrawObject() const;
    /// The page that commands are to name: this control's, else its owner's, else that of the model's view.
    String ModelPage() const;
    /// A question that cannot be answered counts as a yes.
    bool MayEdit();
    /// A drag's commands name the current page, where another sheet may have a real markup of the clone's id.
    /// So a drag rests while this is true.
    bool IsAnotherSheetShown() const;

    /// Opens this control's item on the overlay, in place of its last one. Null without an overlay.
    ComPtr<IGeomEditor> BeginOverlayItem();
    void EndOverlayItem();
    HRESULT RemoveOverlayItem();
    /// What a pick of the item answers: this control, unless a kind knows better.
    virtual ComPtr<IUnknown> TagOverlayItem();

    /// `point` moved onto nearby geometry while snapping is on.
    Point SnapPoint(Point point);
    /// The marker for the last snap; none when it found nothing.
    std::optional<SnapMarkerStyle> LastSnapMarker() const;

    HRESULT EnsureTransmitter() { return transients_.Connect(editor_); }
    /// Runs a command of a drag at once, outside the reviewer's undo history.
    HRESULT TransmitCommand(const ComPtr<IDataChangeCommand>& command);
    /// Puts a copy of `model` on the transient overlay under a new id, which it answers in `cloneId`.
    HRESULT TransmitClone(IDrawObject2D& model, MarkupId& cloneId);
    /// The command that notes in the markup's record what the reviewer was looking at; null when it cannot be made.
    ComPtr<IDataChangeCommand> MakeViewMetadataCmd() const;

    bool IsDragging() const { return cloneId_ != kNoClone; }
    /// Starts a drag by making the clone.
    HRESULT MakeDragClone();
    /// Takes the real markup off the page while its clone is dragged.
    void HideDraggedModel();
    /// Ends the drag by deleting the clone.
    HRESULT DeleteDragClone();
    /// Hands out the step that a drag ends in, which shows the markup again. Without one the markup is shown now.
    HRESULT FinishDrag(const ComPtr<IDataChangeCommandGroup>& step, IUnknown** command);

    Editor* editor_ = nullptr;
    ComPtr<IUnknown> parent_;
    ComPtr<IUnknown> overlay_;
    ComPtr<IControlFeedBack> feedback_;
    ComPtr<IDataChangeCommandTransmitter> viewerTransmitter_;
    PrivateTransmitter transients_;
    String page_;
    MarkupId cloneId_ = kNoClone;
    SnapType snapType_ = SNAP_NOTHING;
    Point lastSnapped_;
    LONG shouldSnap_ = 1;
    LONG snapEndPoints_ = 0;
    LONG delayRedraw_ = 0;
    LONG rotateDisable_ = 0;

private:
    HRESULT ReturnRight(Right right, VARIANT_BOOL* allowed);
    void ShowDraggedModel();
    void ReleaseMembers();

    ComPtr<IPointSnapper> snapper_;
    ComPtr<IDrawObjectView2D> hiddenView_;
    IGeomEditor::Item item_ = nullptr;
    int itemKey_ = -1;
    int overlayLevel_ = 0;
    CONTROL_TYPE type_;
    bool shownSelected_ = false;
};

} // namespace vexal
