#pragma once

#include "interfaces/bounds.h"
#include "interfaces/classes.h"
#include "platform/com/com_object.h"
#include "platform/geometry/point.h"

namespace vexal {

/// An axis-aligned box in page inches.
class CBounds2D : public IBounds2D
{
public:
    static constexpr const ClassInfo& kClass = classes::Bounds2D;
    using Interfaces = InterfaceList<IBounds2D>;
    using ErrorInfoFor = IBounds2D;

    HRESULT get_MinX(double* value) override { return Return(min_.x, value); }
    HRESULT get_MinY(double* value) override { return Return(min_.y, value); }
    HRESULT get_MaxX(double* value) override { return Return(max_.x, value); }
    HRESULT get_MaxY(double* value) override { return Return(max_.y, value); }
    HRESULT GetValues(VARIANT* values) override;
    HRESULT Reset() override;
    HRESULT Set(IBounds2D* box) override;
    HRESULT Add(IBounds2D* box) override;
    HRESULT AddPoint(double x, double y) override;
    HRESULT GetCenter(VARIANT* centre) override;
    HRESULT Empty(VARIANT_BOOL* empty) override;
    HRESULT Intersects(IBounds2D* box, VARIANT_BOOL* intersects) override;
    HRESULT Contains(double x, double y, VARIANT_BOOL* contains) override;
    HRESULT Within(IBounds2D* box, VARIANT_BOOL* within) override;

private:
    /// An empty box is turned inside out so far that the first point replaces all its sides.
    static constexpr Point kEmptyMin{1e16, 1e16};
    static constexpr Point kEmptyMax{-1e16, -1e16};

    bool IsEmpty() const { return min_.x > max_.x; }
    void Grow(Point low, Point high);

    /// Answers what `holds` says of the other box's corners, or no when either box is empty.
    template <class Relation>
    HRESULT Compare(IBounds2D* box, VARIANT_BOOL* answer, Relation holds) const;

    Point min_ = kEmptyMin;
    Point max_ = kEmptyMax;
};

/// Makes a new, empty box.
HRESULT CreateBounds2D(ComPtr<IBounds2D>& bounds);

} // namespace vexal
