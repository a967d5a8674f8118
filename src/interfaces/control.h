#pragma once

#include "platform/viewer/commands.h"
#include "platform/viewer/record.h"

#include <cstdint>

namespace vexal {

enum SELECTION_LEVEL : int
{
    LEVEL_NONE = -1,
    LEVEL_TOP = 1,    ///< a whole markup
    LEVEL_SUB = 2,    ///< a part of a callout
    LEVEL_HANDLE = 3, ///< a grip
};

enum CONTROL_TYPE : int
{
    CUSTOMSTAMPCONTROL = 0,
    OBJECTCONTROL = 1,
    SHAPECONTROL = 7,
    TEXTCONTROL = 9,
    LENGTH2DCONTROL = 10,
};

/// The grips of a box and of a leader. A vertex grip has the index of its point instead.
enum GripId : int
{
    Grip_LeaderStart = -25,
    Grip_LeaderKnee = -24,
    Grip_LeaderTip = -23,
    Grip_TopLeft = -22,
    Grip_Top = -21,
    Grip_TopRight = -20,
    Grip_Left = -19,
    Grip_Right = -18,
    Grip_BottomLeft = -17,
    Grip_Bottom = -16,
    Grip_BottomRight = -15,
    Grip_Centre = -14, ///< made with the others but never shown
    Grip_Rotation = -13,
    Grip_Stem = -12, ///< the line from the box to the rotation grip
};

/// The clone id of a report that concerns no drag clone.
inline constexpr MarkupId kNoClone = -1;

/// The editing side of a selected markup: shows grips and turns the mouse, in page inches, into commands.
struct IDrawObjectControl2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{4F4897C0-FF9F-43F6-8D80-B801D7A38BF4}");

    /// The model; for a grip, the control that owns it.
    virtual HRESULT get_Parent(IUnknown** parent) = 0;
    virtual HRESULT put_Parent(IUnknown* parent) = 0;
    /// Called once by the parent, with the `Editor` as VT_BYREF.
    virtual HRESULT Init(IUnknown* parent, VARIANT editor) = 0;
    /// Where the control stands in a selection.
    virtual HRESULT get_Level(SELECTION_LEVEL* level) = 0;
    /// Draws the grips, and removes them.
    virtual HRESULT Stylize() = 0;
    virtual HRESULT DeStylize() = 0;
    /// The user-interface overlay, which answers `IGeomEditor`.
    virtual HRESULT get_overlay(IUnknown** overlay) = 0;
    virtual HRESULT put_overlay(IUnknown* overlay) = 0;
    /// The page that the control's commands name.
    virtual HRESULT get_pageDescriptor(BSTR* page) = 0;
    virtual HRESULT put_pageDescriptor(BSTR page) = 0;
    /// Kept for the viewer.
    virtual HRESULT get_OverlayLevel(int* level) = 0;
    virtual HRESULT put_OverlayLevel(int level) = 0;
    /// Non-zero marks each grip as an end point.
    virtual HRESULT get_SnapEndPts(LONG* snap) = 0;
    virtual HRESULT put_SnapEndPts(LONG snap) = 0;
    /// The markup leaves the selection.
    virtual HRESULT OnDeactivate() = 0;
    /// One step of a drag; answers the point after snapping. The first step starts the drag.
    virtual HRESULT OnMouseMove(double x, double y, double* newX, double* newY) = 0;
    /// Ends a drag and hands out the command that makes it real; S_FALSE when there was no drag.
    virtual HRESULT OnLeftMouseUp(double x, double y, IUnknown** command) = 0;
    /// Where a drag may begin.
    virtual HRESULT OnLeftMouseDown(double x, double y) = 0;
    /// Opens a text for editing.
    virtual HRESULT OnLeftButtonDoubleClick(double x, double y) = 0;
    /// The viewer's transmitter.
    virtual HRESULT get_Transmitter(IUnknown** transmitter) = 0;
    virtual HRESULT put_Transmitter(IUnknown* transmitter) = 0;
    /// The `IControlFeedBack` that hears of drags: a grip's owner, or the control of a part's callout.
    virtual HRESULT get_ControlFeedBack(IUnknown** feedback) = 0;
    virtual HRESULT put_ControlFeedBack(IUnknown* feedback) = 0;
    /// Non-zero lets drags snap.
    virtual HRESULT get_ShouldSnap(LONG* snap) = 0;
    virtual HRESULT put_ShouldSnap(LONG snap) = 0;
    /// Offers a viewer command, the low 16 bits of `wparam`; `handled` answers `IQzToggle`.
    virtual HRESULT OnCommand(int message, LONG wparam, std::intptr_t lparam, IUnknown* handled) = 0;
    /// Non-zero spares the display its update after each step of a drag.
    virtual HRESULT DelayRedraw(LONG delay) = 0;
    /// Lets go of everything, and gives up a drag that is under way.
    virtual HRESULT Close() = 0;
    /// Puts a leader's tip on its target.
    virtual HRESULT LeaderSnapToTarget() = 0;
    /// Non-zero turns the rotation grip off.
    virtual HRESULT get_RotateDisable(LONG* disable) = 0;
    virtual HRESULT put_RotateDisable(LONG disable) = 0;
};

struct IDrawObjectControl2D2 : Extends<IDrawObjectControl2D>
{
    static constexpr IID kIid = Guid(u"{23369797-6FFD-4A85-9A47-81025F3E2F24}");

    /// What sort of control this is.
    virtual HRESULT get_Type(CONTROL_TYPE* type) = 0;
    virtual HRESULT put_Type(CONTROL_TYPE type) = 0;
    /// Restyles the view as the markup is selected or deselected.
    virtual HRESULT ConvertColor(LONG isSelected, LONG changeColor) = 0;
    /// What the lock and the sheet allow. Asking may set the lock of a protected markup to `Lock_Denied`.
    virtual HRESULT getHaveEditRights(VARIANT_BOOL* allowed) = 0;
    virtual HRESULT getHaveDeleteRights(VARIANT_BOOL* allowed) = 0;
};

struct IDrawObjectControl2D3 : Extends<IDrawObjectControl2D2>
{
    static constexpr IID kIid = Guid(u"{BF70557C-B44B-4AF3-A7CD-6F814B468A52}");

    /// The model's `MarkupLock`.
    virtual HRESULT get_Lock(int* lock) = 0;
    virtual HRESULT put_Lock(int lock) = 0;
};

/// How grips report to their control, and the parts' controls to their callout's. `component` is the model dragged.
struct IControlFeedBack : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{E1EB285F-90B5-407A-A988-B88F3C5FBC79}");

    /// A grip has moved. Each step is reported twice: without component and clone, then with them.
    virtual HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) = 0;
    /// A grip was released; may hand out a command to go last in the step.
    virtual HRESULT HandleEndDrag(int id, double x, double y, IDataChangeCommand** command, IUnknown* component,
                                  MarkupId cloneId) = 0;
    /// A step, the start and the end of a drag of a whole part.
    virtual HRESULT ComponentDragged(double x, double y, IUnknown* component, MarkupId cloneId) = 0;
    virtual HRESULT ComponentBeginDrag(double x, double y, IUnknown* component, MarkupId cloneId) = 0;
    virtual HRESULT ComponentEndDrag(double x, double y, IDataChangeCommand** command, IUnknown* component,
                                     MarkupId cloneId) = 0;
    /// A text has a new box; may hand out the command that fits the rest to it.
    virtual HRESULT ComponentResized(double centerX, double centerY, double width, double height, IUnknown* component,
                                     IDataChangeCommand** command) = 0;
    /// The command that gives the markup `id` (VT_I4) on `page` (VT_BSTR) the shape of the last grip report.
    virtual HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) = 0;
    /// A part was double-clicked, or has left the selection.
    virtual HRESULT ComponentDoubleClicked(double x, double y, IUnknown* component) = 0;
    virtual HRESULT ComponentDeactivate(IUnknown* component) = 0;
    /// A part's `DelayRedraw`, for the other parts.
    virtual HRESULT DistributeDelayRedraw(LONG delay) = 0;
};

/// A grip: a small control that its owner places on the markup.
struct IGeomHandle : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{E8E46DCB-6B05-44BF-88ED-6B8DC0F3A666}");

    /// The position before the model's rotation.
    virtual HRESULT getOrigin(double* x, double* y) = 0;
    virtual HRESULT putOrigin(double x, double y) = 0;
    /// A `GripId`, or the index of a point.
    virtual HRESULT get_relID(int* id) = 0;
    virtual HRESULT put_relID(int id) = 0;
};

struct IGeomHandleA : Extends<IGeomHandle>
{
    static constexpr IID kIid = Guid(u"{C153EE83-42E9-4A3E-927C-B90462070270}");

    /// Draws the grip again, large or normal.
    virtual HRESULT enLarge(LONG large) = 0;
};

} // namespace vexal
