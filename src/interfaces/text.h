#pragma once

#include "interfaces/rectangle.h"

namespace vexal {

/// A box of formatted text.
struct IText2D : Extends<IRectangle2D>
{
    static constexpr IID kIid = Guid(u"{0C091B28-861A-40EF-8B2F-2D4FBC6485B1}");

    /// The left and the bottom edge before rotation.
    virtual HRESULT get_X(double* x) = 0;
    virtual HRESULT get_Y(double* y) = 0;
    /// The height that the text needs, in inches.
    virtual HRESULT get_CalculatedTextHeight(double* height) = 0;
    /// The height below which an edit does not shrink the box.
    virtual HRESULT get_MinHeight(double* height) = 0;
    /// The space between frame and text.
    virtual HRESULT get_Margin(double* margin) = 0;
    /// The characters without their formats.
    virtual HRESULT get_String(BSTR* text) = 0;
    /// Sets `*isBorder` to 1 for a pixel on or outside the frame, and else leaves it.
    virtual HRESULT IsBorder(double x, double y, LONG* isBorder) = 0;
};

struct ITextEdit;
struct ITextWrapper;

struct IText2D2 : Extends<IText2D>
{
    static constexpr IID kIid = Guid(u"{7D90C3E5-A84F-4216-B9E7-35C08F1D6A24}");

    /// The group that an in-place edit is gathering keystrokes in; untouched when there is none.
    virtual HRESULT get_CmdGroup(IUnknown** group) = 0;
};

struct IText2DModify : Extends<IRectangle2DModify2>
{
    static constexpr IID kIid = Guid(u"{C1F6482B-59D7-4E0A-8364-EB2A70D95C8F}");

    /// The setters of `get_X` and `get_Y`.
    virtual HRESULT put_X(double x) = 0;
    virtual HRESULT put_Y(double y) = 0;
    /// The phrases: during an in-place edit, those being edited.
    virtual HRESULT get_TextWrapper(ITextWrapper** wrapper) = 0;
    /// The setters of `get_MinHeight` and `get_Margin`.
    virtual HRESULT put_MinHeight(double height) = 0;
    virtual HRESULT put_Margin(double margin) = 0;
    /// Opens an in-place edit, and commits it as one step of the viewer's history.
    virtual HRESULT Edit(ITextEdit* callback) = 0;
    virtual HRESULT StopEdit() = 0;
    /// The edit menu's commands within an in-place edit.
    virtual HRESULT UndoEdit() = 0;
    virtual HRESULT RedoEdit() = 0;
    virtual HRESULT SelectAllEdit() = 0;
    virtual HRESULT DeleteEdit() = 0;
    /// Draws the text into the open segment of the model's overlay.
    virtual HRESULT Stylize() = 0;
    /// The box that the text would just fill.
    virtual HRESULT CalculateAutosizeValues(double* x, double* y, double* width, double* height) = 0;
    /// 1 during an in-place edit, else 0.
    virtual HRESULT IsEditing(LONG* editing) = 0;
};

} // namespace vexal
