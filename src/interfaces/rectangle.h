#pragma once

#include "interfaces/command_params.h"
#include "interfaces/draw_object.h"

namespace vexal {

/// A box about its centre: a rectangle markup, or the frame of a text.
struct IRectangle2D : Extends<ICurve2D2>
{
    static constexpr IID kIid = Guid(u"{94FA1FD1-7B1B-4EFE-BD68-C661D8ABCE61}");

    /// The size before rotation.
    virtual HRESULT get_Width(double* width) = 0;
    virtual HRESULT get_Height(double* height) = 0;
    /// Whether the corners are rounded.
    virtual HRESULT get_Rounded(VARIANT_BOOL* rounded) = 0;
    /// Does nothing.
    virtual HRESULT Dump() = 0;
};

struct IRectangle2DModify2 : Extends<IDrawObjectModify2D2>
{
    static constexpr IID kIid = Guid(u"{B88891D9-EE04-41AB-863F-BBC5E7D1E107}");

    /// The setters of `IRectangle2D`.
    virtual HRESULT put_Width(double width) = 0;
    virtual HRESULT put_Height(double height) = 0;
    virtual HRESULT put_Rounded(VARIANT_BOOL rounded) = 0;
};

/// Of the create and the modify command, beside `Cmd_Params`. The first five give the box unless its corners do.
enum RectangleCmd_Params : ParamId
{
    RectangleCmd_Param_Width = 21, ///< VT_R8, as are the next four
    RectangleCmd_Param_Height = 22,
    RectangleCmd_Param_CenterX = 23,
    RectangleCmd_Param_CenterY = 24,
    RectangleCmd_Param_Rotation = 25,
    RectangleCmd_Param_Cloud = 26,   ///< VT_I4
    RectangleCmd_Param_Visible = 27, ///< VT_BOOL; with the five above, in place of `Cmd_Param_Visible`
    RectangleCmd_Param_Rounded = 28, ///< VT_BOOL
};

} // namespace vexal
