#pragma once

#include "platform/com/variant.h"

namespace vexal {

/// An axis-aligned box. Its yes is 1, not VARIANT_TRUE.
struct IBounds2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{0C3C42A0-02EE-4D56-9878-C742B284220F}");

    /// The four sides.
    virtual HRESULT get_MinX(double* value) = 0;
    virtual HRESULT get_MinY(double* value) = 0;
    virtual HRESULT get_MaxX(double* value) = 0;
    virtual HRESULT get_MaxY(double* value) = 0;
    /// MinX, MinY, MaxX and MaxY as VT_ARRAY | VT_R8.
    virtual HRESULT GetValues(VARIANT* values) = 0;
    /// Makes the box empty.
    virtual HRESULT Reset() = 0;
    /// Copies another box.
    virtual HRESULT Set(IBounds2D* box) = 0;
    /// Grows to hold a box, or a point.
    virtual HRESULT Add(IBounds2D* box) = 0;
    virtual HRESULT AddPoint(double x, double y) = 0;
    /// x and y as VT_ARRAY | VT_R8.
    virtual HRESULT GetCenter(VARIANT* centre) = 0;
    /// Whether MinX lies above MaxX.
    virtual HRESULT Empty(VARIANT_BOOL* empty) = 0;
    /// In these three, borders count as inside.
    virtual HRESULT Intersects(IBounds2D* box, VARIANT_BOOL* intersects) = 0;
    virtual HRESULT Contains(double x, double y, VARIANT_BOOL* contains) = 0;
    virtual HRESULT Within(IBounds2D* box, VARIANT_BOOL* within) = 0;
};

} // namespace vexal
