#pragma once

#include "interfaces/command_params.h"
#include "interfaces/draw_object.h"

namespace vexal {

/// A markup made of a list of points: a drawn polyline, a leader, or a length or area measurement.
struct IPolyline2D : Extends<ICurve2D2>
{
    static constexpr IID kIid = Guid(u"{D8DEE66B-BBAD-40EB-AF7C-7BBFAC7C69CB}");

    /// The points, counted from 0.
    virtual HRESULT get_PointsCount(int* count) = 0;
    virtual HRESULT GetPointAt(int index, double* x, double* y) = 0;
    /// Copies the first `length` coordinates, x and y in turn, into the caller's buffer `*coordinates`.
    virtual HRESULT GetPoints(int length, double** coordinates) = 0;
    /// Whether the points were sketched by hand.
    virtual HRESULT get_IsSketch(VARIANT_BOOL* isSketch) = 0;
    /// The text of a measurement.
    virtual HRESULT PutReadout(BSTR readout) = 0;
    virtual HRESULT GetReadout(BSTR* readout) = 0;
    /// Names a measurement's record after its readout.
    virtual HRESULT ModifyLabel() = 0;
};

struct IPolyline2DModify : Extends<IDrawObjectModify2D2>
{
    static constexpr IID kIid = Guid(u"{34DBF58B-D2D5-49E9-8469-D0063C25E937}");

    /// Replace one point, append one, and remove all.
    virtual HRESULT PutPointAt(int index, double x, double y) = 0;
    virtual HRESULT AddPoint(double x, double y) = 0;
    virtual HRESULT ClearAllPoints() = 0;
    /// The setter of `get_IsSketch`.
    virtual HRESULT put_IsSketch(VARIANT_BOOL isSketch) = 0;
};

enum Polyline2DRole : int
{
    Polyline2DRole_None = 0,
    Polyline2DRole_Leader = 1,
    Polyline2DRole_Target = 2,
};

struct IPolyline2DRole : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{5ED5AF32-9253-4323-A39C-3075F627053E}");

    /// What the polyline is to a callout.
    virtual HRESULT put_Polyline2DRole(Polyline2DRole role) = 0;
    virtual HRESULT get_Polyline2DRole(Polyline2DRole* role) = 0;
};

/// Which model the create command makes.
enum PolylineKind : int
{
    PolylineKind_Polyline = 1,
    PolylineKind_Length = 2,
    PolylineKind_SumOfLengths = 3,
    PolylineKind_Area = 4,
};

/// Of the create and the modify command, beside `Cmd_Params` from 14 up.
enum PolylineCmd_Params : ParamId
{
    PolylineCmd_Param_ID = 21,           ///< VT_I4
    PolylineCmd_Param_OverlayLevel = 22, ///< VT_I4
    PolylineCmd_Param_Page = 23,         ///< VT_BSTR
    PolylineCmd_Param_Points = 24,       ///< VT_SAFEARRAY of doubles, x and y in turn
    PolylineCmd_Param_Cloud = 25,        ///< VT_I4
    PolylineCmd_Param_Visible = 26,      ///< VT_BOOL
    PolylineCmd_Param_Rotation = 27,     ///< VT_R8
    PolylineCmd_Param_IsSketch = 30,     ///< VT_BOOL
    PolylineCmd_Param_Kind = 31,         ///< VT_I4 `PolylineKind`
    PolylineCmd_Param_DoAddLabel = 34,   ///< VT_BOOL
    PolylineCmd_Param_Role = 35,         ///< VT_I4 `Polyline2DRole`
};

} // namespace vexal
