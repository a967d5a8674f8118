#pragma once

#include "interfaces/command_params.h"
#include "interfaces/draw_object.h"

namespace vexal {

struct IEllipse2D : Extends<ICurve2D2>
{
    static constexpr IID kIid = Guid(u"{775D76FB-B567-4C32-A9F0-0587816A79B3}");

    /// Along the ellipse's own x axis, and its y axis. Either may be the larger.
    virtual HRESULT get_MajorRadius(double* radius) = 0;
    virtual HRESULT get_MinorRadius(double* radius) = 0;
};

struct IEllipse2DModify : Extends<IDrawObjectModify2D2>
{
    static constexpr IID kIid = Guid(u"{5532DCC7-1E30-4161-91C5-059C61ABF649}");

    /// The setters of `IEllipse2D`.
    virtual HRESULT put_MajorRadius(double radius) = 0;
    virtual HRESULT put_MinorRadius(double radius) = 0;
};

/// The commands accept listeners for these, but have no events to tell them of.
inline constexpr IID kCreateEllipse2DCmdEvents = Guid(u"{A5BC62EA-3B91-4600-A6CA-06369B6DEEE5}");
inline constexpr IID kModifyEllipse2DCmdEvents = Guid(u"{39CC01A8-FC31-4D2E-98A2-FE7AE32CF09A}");

/// Of the create and the modify command, beside `Cmd_Params`. The first four and `Cmd_Param_Rotation` give the
/// ellipse unless the corners of its box do.
enum EllipseCmd_Params : ParamId
{
    EllipseCmd_Param_CenterX = 21, ///< VT_R8, as are the next three
    EllipseCmd_Param_CenterY = 22,
    EllipseCmd_Param_MajorRadius = 23,
    EllipseCmd_Param_MinorRadius = 24,
    EllipseCmd_Param_Visible = 25, ///< VT_BOOL; with the four above, in place of `Cmd_Param_Visible`
};

} // namespace vexal
