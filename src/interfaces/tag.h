#pragma once

#include "interfaces/draw_object.h"

namespace vexal {

/// The circular or triangular body of a callout.
struct ITag : Extends<ICurve2D2>
{
    static constexpr IID kIid = Guid(u"{E83B6C25-47F9-4D1A-8B50-C2A7194E6D38}");

    /// The size of the figure, across and upwards alike.
    virtual HRESULT get_Width(double* width) = 0;
    /// 1 is a circle, 3 a triangle.
    virtual HRESULT get_Type(int* type) = 0;
};

} // namespace vexal
