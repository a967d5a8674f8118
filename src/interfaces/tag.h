#pragma once

#include "interfaces/command_params.h"
#include "interfaces/draw_object.h"

namespace vexal {

/// A tag keeps any other type as well, and then draws nothing.
enum TagType : int
{
    TagType_None = -1,
    TagType_Circle = 1,
    TagType_Triangle = 3,
};

/// The circular or triangular body of a callout.
struct ITag : Extends<ICurve2D2>
{
    static constexpr IID kIid = Guid(u"{E83B6C25-47F9-4D1A-8B50-C2A7194E6D38}");

    /// The size of the figure, across and upwards alike.
    virtual HRESULT get_Width(double* width) = 0;
    /// A `TagType`.
    virtual HRESULT get_Type(int* type) = 0;
};

struct ITagModify : Extends<IDrawObjectModify2D>
{
    static constexpr IID kIid = Guid(u"{2B7A90D4-C315-4E6F-A85D-94E0F17B3C62}");

    /// The setters of `ITag`.
    virtual HRESULT put_Width(double width) = 0;
    virtual HRESULT put_Type(int type) = 0;
};

/// Of the create and the modify command, beside `Cmd_Params`. The first three give the frame unless its corners do.
enum TagCmd_Params : ParamId
{
    TagCmd_Param_Width = 21, ///< VT_R8, as are the next two
    TagCmd_Param_CenterX = 22,
    TagCmd_Param_CenterY = 23,
    TagCmd_Param_Type = 24, ///< VT_I4 `TagType`
};

} // namespace vexal
