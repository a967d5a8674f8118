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

} // namespace vexal
