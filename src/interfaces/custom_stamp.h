#pragma once

#include "interfaces/command_params.h"
#include "interfaces/draw_object.h"

namespace vexal {

/// A placed symbol, drawn from a stamp resource.
struct ICustomStamp2 : Extends<ICurve2D2>
{
    static constexpr IID kIid = Guid(u"{6858837B-5741-4BB5-AC6A-F1024D561200}");

    /// The factor on the symbol's own size.
    virtual HRESULT get_Scale(double* scale) = 0;
    /// The point that the symbol is centred on.
    virtual HRESULT getTranslation(double* x, double* y) = 0;
    /// Inches for one unit of the symbol's stream.
    virtual HRESULT get_paperConversion(double* factor) = 0;
    /// The key of the symbol among the page's stamp resources.
    virtual HRESULT get_stampID(BSTR* id) = 0;
    /// The name that the stamp's labels start with.
    virtual HRESULT get_stampName(BSTR* name) = 0;
};

} // namespace vexal
