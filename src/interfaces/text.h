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
struct ITextPhrase;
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
    /// The edit menu's commands within an in-place edit; `*handled` is 1 when the action was taken, else 0.
    virtual HRESULT UndoEdit(LONG* handled) = 0;
    virtual HRESULT RedoEdit(LONG* handled) = 0;
    virtual HRESULT SelectAllEdit(LONG* handled) = 0;
    virtual HRESULT DeleteEdit(LONG* handled) = 0;
    /// Draws the text into the open segment of the model's overlay.
    virtual HRESULT Stylize() = 0;
    /// The box that the lines of `wrapper`, as last wrapped, would just fill; the present box while its width is
    /// locked.
    virtual HRESULT CalculateAutosizeValues(ITextWrapper* wrapper, double* x, double* y, double* width,
                                            double* height) = 0;
    /// 1 during an in-place edit, else 0.
    virtual HRESULT IsEditing(LONG* editing) = 0;
};

struct IText2DModify2 : Extends<IText2DModify>
{
    static constexpr IID kIid = Guid(u"{58B3E7D2-0A61-4C94-9F2E-D7146C8B35A0}");

    /// Opens an in-place edit with the caret at a page point. With a `callback` the model's own phrases are edited and
    /// the changes go there; without, a copy is edited and committed at the end.
    virtual HRESULT Edit2(ITextEdit* callback, double caretX, double caretY) = 0;
    /// As `put_FormatProperties`, but the set stays the caller's.
    virtual HRESULT put_FormatProperties2(VARIANT set, LONG reserved) = 0;
};

/// Carries one phrase through saving and loading, as a "TextPhrase" element.
struct IPhraseSaveProxy : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{E27A94C1-6B3D-4F08-A5D9-81C0F4E63B72}");

    /// A new proxy has an empty phrase of its own.
    virtual HRESULT put_TextPhrase(ITextPhrase* phrase) = 0;
    virtual HRESULT get_TextPhrase(ITextPhrase** phrase) = 0;
};

/// With `Cmd_Param_ID`, `Cmd_Param_Page` and `Cmd_Param_OverlayLevel`, which are required like the first two here.
enum CreateTextCmd_Params : ParamId
{
    CreateTextCmd_Param_X = 21,            ///< VT_R8
    CreateTextCmd_Param_Y = 22,            ///< VT_R8
    CreateTextCmd_Param_Width = 23,        ///< VT_R8; the box grows to hold an empty line
    CreateTextCmd_Param_Width_Locked = 24, ///< VT_BOOL; lines break at the width
    CreateTextCmd_Param_Height = 25,       ///< VT_R8
    CreateTextCmd_Param_MinHeight = 26,    ///< VT_R8; 1 when absent
    CreateTextCmd_Param_Phrases = 27,      ///< VT_BSTR state string of a text wrapper
    CreateTextCmd_Param_Rounded = 28,      ///< VT_BOOL; makes a stamp
    CreateTextCmd_Param_Margin = 29,       ///< VT_R8
    CreateTextCmd_Param_IsMarkup = 30,     ///< VT_BOOL
    CreateTextCmd_Param_View = 31,         ///< VT_BSTR view text for the new record
    TextCmd_Param_Angle = 32,              ///< VT_R8; the modify command takes it too
    TextCmd_Param_RX = 33,                 ///< not read, nor is the next: a text turns about its centre
    TextCmd_Param_RY = 34,
};

/// With `Cmd_Param_ID` and `Cmd_Param_Page`, both required. The box is placed by its centre or else by its corner.
enum ModifyTextCmd_Params : ParamId
{
    ModifyTextCmd_Param_CenterX = 21, ///< VT_R8, as are the next five
    ModifyTextCmd_Param_CenterY = 22,
    ModifyTextCmd_Param_X = 23,
    ModifyTextCmd_Param_Y = 24,
    ModifyTextCmd_Param_Width = 25,  ///< 1 when absent
    ModifyTextCmd_Param_Height = 26, ///< 1 when absent
    /// VT_BOOL; keeps a new width from being locked, and a new height from becoming the minimum.
    ModifyTextCmd_Param_Leave_WL_MH = 27,
};

/// Phrases and characters count from 0, and both ends of the range are deleted.
enum DeleteCharsCmd_Params : ParamId
{
    DeleteCharsCmd_Param_ID = 1,          ///< VT_I4
    DeleteCharsCmd_Param_Wrapper = 2,     ///< VT_BYREF `ITextWrapper`, in place of the id
    DeleteCharsCmd_Param_StartPhrase = 3, ///< VT_I4, as are the next three
    DeleteCharsCmd_Param_EndPhrase = 4,
    DeleteCharsCmd_Param_StartChar = 5,
    DeleteCharsCmd_Param_EndChar = 6,
    DeleteCharsCmd_Param_Page = 7, ///< VT_BSTR
};

enum InsertCharsCmd_Params : ParamId
{
    InsertCharsCmd_Param_ID = 1,      ///< VT_I4
    InsertCharsCmd_Param_Wrapper = 2, ///< VT_BYREF `ITextWrapper`, in place of the id
    InsertCharsCmd_Param_Phrase = 3,  ///< VT_I4
    InsertCharsCmd_Param_Char = 4,    ///< VT_I4 character of that phrase before which the text goes
    InsertCharsCmd_Param_Phrases = 5, ///< VT_BSTR state string of a text wrapper
    InsertCharsCmd_Param_Page = 6,    ///< VT_BSTR
};

/// The viewer's commands that a text's control takes in `OnCommand` while the text is being edited.
enum TextEditCommand : LONG
{
    TextEditCommand_Copy = 0x0303,
    TextEditCommand_Undo = 0x0312,
    TextEditCommand_Redo = 0x0313,
    TextEditCommand_Delete = 0x03C9,
    TextEditCommand_SelectAll = 0x03CA,
    TextEditCommand_Cut = 0x03D3,
    TextEditCommand_Paste = 0x03D4,
    TextEditCommand_Focus = 0x8084,
    TextEditCommand_UpdatePaste = 0x8085,
};

} // namespace vexal
