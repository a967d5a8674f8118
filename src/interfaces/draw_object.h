#pragma once

#include "interfaces/format_property_type.h"
#include "platform/com/variant.h"
#include "platform/viewer/page.h"

namespace vexal {

/// The values of a markup's lock.
enum MarkupLock : int
{
    Lock_Denied = 0,   ///< the sheet forbids changes; the reviewer cannot unlock it
    Lock_Locked = 1,   ///< what a new model starts with
    Lock_Unlocked = 2, ///< the only value that can give rights
};

/// A markup's model: its geometry, format and attributes. Positions are page inches, angles degrees.
struct IDrawObject2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{1E7C40A2-5B93-4D68-A0F4-C82D9B61E357}");

    /// The control, made on first request.
    virtual HRESULT get_Control(IUnknown** control) = 0;
    /// Fills an `IBounds2D`.
    virtual HRESULT BoundingBox(IUnknown* bounds) = 0;
    /// The view, made on first request.
    virtual HRESULT get_View(IUnknown** view) = 0;
    /// A command that creates a copy under `id` (0 or less: the same id) on `overlay` (-1: the same overlay).
    virtual HRESULT MakeCloneCmd(IUnknown** command, MarkupId id, int overlay, VARIANT_BOOL saveInstanceID) = 0;
    /// The callout that this is a part of, or null.
    virtual HRESULT get_Parent(IUnknown** parent) = 0;
    /// The model's `ObjectFormatProperties` as VT_BYREF; the model keeps owning it.
    virtual HRESULT get_FormatProperties(VARIANT* set) = 0;
    /// Lets the model follow a `FormatProperty` (VT_BYREF) that has changed.
    virtual HRESULT FormatPropertyChanged(VARIANT property, VARIANT_BOOL* handled) = 0;
    /// Offers the model a change before it is made; a text being edited takes it for its selection.
    virtual HRESULT FormatPropertyChanging(VARIANT property, VARIANT_BOOL* handled) = 0;
    /// Whether the viewer may offer the property for this markup.
    virtual HRESULT IsFormatPropertyEnabled(FormatPropertyType type, VARIANT_BOOL* enabled) = 0;
    /// The point of the markup that snaps when it is grabbed at (x, y).
    virtual HRESULT GetSnapLocation(double x, double y, double* snapX, double* snapY) = 0;
    /// The `Editor`, as VT_BYREF.
    virtual HRESULT get_Editor(VARIANT* editor) = 0;
    virtual HRESULT put_Editor(VARIANT editor) = 0;
    /// The counter-clockwise turn and the point that it is about.
    virtual HRESULT get_RotationAround(double* angle, double* x, double* y) = 0;
    /// Whether this is a reviewer's markup with a record, rather than a part or a drag clone.
    virtual HRESULT get_IsMarkup(VARIANT_BOOL* isMarkup) = 0;
    virtual HRESULT put_IsMarkup(VARIANT_BOOL isMarkup) = 0;
    /// Lets go of view, control, parent and format. They hold the model in turn, so without this it leaks.
    virtual HRESULT Close() = 0;
    /// The rotation shown during a grip drag.
    virtual HRESULT get_TransientAngle(double* angle) = 0;
    /// Whether a copy gets a lock, a label and a record of its own.
    virtual HRESULT get_DoAddLabel(VARIANT_BOOL* addLabel) = 0;
    virtual HRESULT put_DoAddLabel(VARIANT_BOOL addLabel) = 0;
};

struct IDrawObject2D2 : Extends<IDrawObject2D>
{
    static constexpr IID kIid = Guid(u"{94B3D1F6-28AE-4C07-B759-6E0F3A8C12D4}");

    /// A markup made in this review may be changed even where the sheet protects the others.
    virtual HRESULT get_NewlyCreated(VARIANT_BOOL* newlyCreated) = 0;
    virtual HRESULT put_NewlyCreated(VARIANT_BOOL newlyCreated) = 0;
};

struct IDrawObject2D3 : Extends<IDrawObject2D2>
{
    static constexpr IID kIid = Guid(u"{C56A8E09-F714-4B3D-82C1-47D9E5B0A63F}");

    /// The label that the markup was created with.
    virtual HRESULT get_Label(BSTR* label) = 0;
    /// The instance id of the markup that this one belongs to.
    virtual HRESULT get_ParentInstanceId(BSTR* instanceId) = 0;
    /// One of `markup_type`; asked of the record while the model has none.
    virtual HRESULT get_MarkupType(BSTR* type) = 0;
    virtual HRESULT put_MarkupType(BSTR type) = 0;
    /// A `MarkupLock`. With `update` the grips are drawn again.
    virtual HRESULT get_Lock(int* lock) = 0;
    virtual HRESULT put_Lock(int lock, VARIANT_BOOL update) = 0;
    /// Appends to `*label` the next free default label of that type on that page, such as "Rectangle 3".
    virtual HRESULT ChooseLabel(BSTR* pageDescriptor, BSTR* displayType, BSTR* label) = 0;
};

/// Every model but the callout.
struct ICurve2D2 : Extends<IDrawObject2D3>
{
    static constexpr IID kIid = Guid(u"{07F2B95D-63C4-4E8A-9D10-B5A87C3E49F2}");

    /// Above 0, the outline is a revision cloud.
    virtual HRESULT get_Cloud(int* cloud) = 0;
    virtual HRESULT put_Cloud(int cloud) = 0;
    /// Whether the markup was shown when it was created.
    virtual HRESULT get_Visible(VARIANT_BOOL* visible) = 0;
    virtual HRESULT put_Visible(VARIANT_BOOL visible) = 0;
    /// The point that the markup's grips turn about.
    virtual HRESULT GetCenter(double* x, double* y) = 0;
    /// The unrotated size; untouched by kinds that have none.
    virtual HRESULT get_TextWidth(double* width) = 0;
    virtual HRESULT get_TextHeight(double* height) = 0;
};

/// The changing side of a model. Nothing here redraws or can be undone: that is for commands.
struct IDrawObjectModify2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{6D18C7E3-A950-42BF-8E36-F1074B9D25CA}");

    /// Shifts the whole markup.
    virtual HRESULT Move(double deltaX, double deltaY) = 0;
    /// Makes the model a part of a callout, or with null frees it.
    virtual HRESULT put_Parent(IUnknown* parent) = 0;
    /// Gives the model an `ObjectFormatProperties` (VT_BYREF) to own, in place of the one it has.
    virtual HRESULT put_FormatProperties(VARIANT set) = 0;
    /// The setters of `GetCenter`, `get_RotationAround` and `get_TransientAngle`.
    virtual HRESULT put_Center(double x, double y) = 0;
    virtual HRESULT put_RotationAround(double angle, double x, double y) = 0;
    virtual HRESULT put_TransientAngle(double angle) = 0;
};

struct IDrawObjectModify2D2 : Extends<IDrawObjectModify2D>
{
    static constexpr IID kIid = Guid(u"{B2E94F58-0D7C-4196-A8B3-59C6E12F70DE}");

    /// The setters of `get_Label` and `get_ParentInstanceId`.
    virtual HRESULT put_Label(BSTR label) = 0;
    virtual HRESULT put_ParentInstanceId(BSTR instanceId) = 0;
};

} // namespace vexal
