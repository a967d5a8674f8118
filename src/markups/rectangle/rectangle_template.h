#pragma once

#include "framework/box.h"
#include "framework/model/curve_impl.h"
#include "interfaces/rectangle.h"

namespace vexal {

/// What the rectangle and the text share as boxes. Each keeps its own size, because a text's follows its layout.
template <class I, class IModify>
class CRectangle2DTempl : public CCurve2DImpl<I, IModify>
{
public:
    HRESULT get_TextWidth(double* width) override { return this->get_Width(width); }
    HRESULT get_TextHeight(double* height) override { return this->get_Height(height); }
    HRESULT get_Rounded(VARIANT_BOOL* rounded) override { return Return(rounded_, rounded); }
    HRESULT put_Rounded(VARIANT_BOOL rounded) override { return Store(rounded, rounded_); }
    HRESULT Dump() override { return S_OK; }

    HRESULT GetSnapLocation(double x, double y, double* snapX, double* snapY) override
    {
        return ReturnPoint(NearestCorner(BoxOf(*this), {x, y}), snapX, snapY);
    }

protected:
    using CCurve2DImpl<I, IModify>::CCurve2DImpl;

    VARIANT_BOOL rounded_ = VARIANT_FALSE;
};

} // namespace vexal
