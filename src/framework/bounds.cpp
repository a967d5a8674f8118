/*
 * Keeps an axis-aligned box that grows as points and other boxes are added, and answers questions
 * of overlap and containment. Emptiness is not a flag but a state of the corners, with the minimum
 * beyond the maximum, so growing needs no special first step. Other boxes are reached only through
 * their interface, and the two box comparisons share Compare.
 */
#include "framework/bounds.h"

#include "platform/com/activation.h"

#include <algorithm>
#include <initializer_list>

namespace vexal {
namespace {

struct Corners
{
    Point min;
    Point max;
};

std::optional<Corners> CornersOf(IBounds2D& box)
{
    Variant values;
    const auto sides = Succeeded(box.GetValues(values.Out())) ? DoublesIn(values) : std::nullopt;
    // The order is that of GetValues: least x, least y, greatest x, greatest y. Values after the
    // fourth are ignored.
    if (!sides || sides->size() < 4)
        return std::nullopt;
    return Corners{{(*sides)[0], (*sides)[1]}, {(*sides)[2], (*sides)[3]}};
}

/// Whether `a` lies neither right of nor above `b`.
bool NotBeyond(Point a, Point b)
{
    return a.x <= b.x && a.y <= b.y;
}

HRESULT ReturnDoubles(std::initializer_list<double> values, VARIANT* out)
{
    return Guarded([&] { return ReturnVariant(Variant::Doubles(values, VT_ARRAY | VT_R8), out); });
}

/// A box's yes is 1, not VARIANT_TRUE.
HRESULT ReturnAnswer(bool answer, VARIANT_BOOL* out)
{
    return Return(static_cast<VARIANT_BOOL>(answer), out);
}

} // namespace

template <class Relation>
HRESULT CBounds2D::Compare(IBounds2D* box, VARIANT_BOOL* answer, Relation holds) const
{
    if (!box)
        return E_POINTER;
    // Without this an empty box would pass as within every ordinary one, because its inverted
    // corners satisfy both comparisons.
    if (IsEmpty() || GetValue(*box, &IBounds2D::Empty) != 0)
        return ReturnAnswer(false, answer);
    const auto other = CornersOf(*box);
    return other ? ReturnAnswer(holds(*other), answer) : E_FAIL;
}

void CBounds2D::Grow(Point low, Point high)
{
    // Adding (2, 3) to an empty box makes both corners (2, 3), which no longer counts as empty.
    // Growing by the corners of an empty box changes nothing.
    min_ = {std::min(min_.x, low.x), std::min(min_.y, low.y)};
    max_ = {std::max(max_.x, high.x), std::max(max_.y, high.y)};
}

HRESULT CBounds2D::GetValues(VARIANT* values)
{
    return ReturnDoubles({min_.x, min_.y, max_.x, max_.y}, values);
}

HRESULT CBounds2D::Reset()
{
    min_ = kEmptyMin;
    max_ = kEmptyMax;
    return S_OK;
}

HRESULT CBounds2D::Set(IBounds2D* box)
{
    if (!box)
        return E_POINTER;
    const bool copied = Succeeded(box->get_MinX(&min_.x)) && Succeeded(box->get_MinY(&min_.y))
                        && Succeeded(box->get_MaxX(&max_.x)) && Succeeded(box->get_MaxY(&max_.y));
    return copied ? S_OK : E_FAIL;
}

HRESULT CBounds2D::Add(IBounds2D* box)
{
    if (!box)
        return E_POINTER;
    // All four sides are read before the box grows, so a failure leaves it unchanged.
    const auto other = CornersOf(*box);
    if (!other)
        return E_FAIL;
    Grow(other->min, other->max);
    return S_OK;
}

HRESULT CBounds2D::AddPoint(double x, double y)
{
    Grow({x, y}, {x, y});
    return S_OK;
}

HRESULT CBounds2D::GetCenter(VARIANT* centre)
{
    // The corners of an empty box cancel out, so its centre is given as (0, 0).
    return ReturnDoubles({(max_.x + min_.x) * 0.5, (max_.y + min_.y) * 0.5}, centre);
}

HRESULT CBounds2D::Empty(VARIANT_BOOL* empty)
{
    return ReturnAnswer(IsEmpty(), empty);
}

HRESULT CBounds2D::Intersects(IBounds2D* box, VARIANT_BOOL* intersects)
{
    // Touching is enough: boxes from 0 to 1 and from 1 to 2 intersect.
    return Compare(box, intersects,
                   [this](const Corners& other) { return NotBeyond(other.min, max_) && NotBeyond(min_, other.max); });
}

HRESULT CBounds2D::Contains(double x, double y, VARIANT_BOOL* contains)
{
    // Points on the edge are inside. An empty box needs no check, as no point lies between its
    // inverted corners.
    return ReturnAnswer(NotBeyond(min_, {x, y}) && NotBeyond({x, y}, max_), contains);
}

HRESULT CBounds2D::Within(IBounds2D* box, VARIANT_BOOL* within)
{
    // Asks whether this box lies inside the given one, not the reverse; equal boxes are within
    // each other.
    return Compare(box, within,
                   [this](const Corners& other) { return NotBeyond(other.min, min_) && NotBeyond(max_, other.max); });
}

HRESULT CreateBounds2D(ComPtr<IBounds2D>& bounds)
{
    // The box is made by class activation from its ProgID, not constructed directly.
    return CreateInstance(classes::Bounds2D.progId, bounds);
}

} // namespace vexal
