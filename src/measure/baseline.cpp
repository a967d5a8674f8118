#include "measure/baseline.h"

namespace vexal {
namespace {

/// A point less than this many inches below a segment is on it, which counts as above.
constexpr double kOnTheLine = 5e-6;

/// Brings far points that a file may hold near enough that their differences and squares stay finite.
constexpr double kShrink = 0x1p-600;

/// The unit vector from `start` to `end`, which are apart by `length`.
Point Direction(Point start, Point end, double length)
{
    if (std::isfinite(length))
        return (end - start) / length;
    const Point run = end * kShrink - start * kShrink;
    return run / Length(run);
}

} // namespace

Baseline::Baseline(Point start, Point end)
    : from_(start), to_(end), length_(Distance(start, end)),
      along_(IsPoint() ? Point{1, 0} : Direction(start, end, length_)),
      degrees_(Degrees(std::atan2(along_.y, along_.x)))
{}

Point Baseline::At(double place) const
{
    const Point at = from_ + place * (to_ - from_);
    return Held(IsFinite(at) ? at : from_ * (1 - place) + to_ * place);
}

Point Baseline::Up() const
{
    const Point left{-along_.y, along_.x};
    return PointsLeft() ? -left : left;
}

double Baseline::TextAngle() const
{
    return PointsLeft() ? degrees_ - 180 : degrees_;
}

double Baseline::PlaceOf(Point point) const
{
    if (IsPoint())
        return 0.5;
    const Point run = to_ - from_;
    const double place = Dot(point - from_, run) / Dot(run, run);
    if (std::isfinite(place))
        return place;
    const Point shrunk = to_ * kShrink - from_ * kShrink;
    return Dot(point * kShrink - from_ * kShrink, shrunk) / Dot(shrunk, shrunk);
}

double Baseline::HeightOf(Point point) const
{
    const double side = Dot(point - from_, Up());
    double distance = Distance(FootOf(point), point);
    // A foot beyond the largest double has no distance; the distance along the normal, brought near, still holds.
    if (!std::isfinite(distance))
        distance = Held(std::abs(Dot(point * kShrink - from_ * kShrink, Up())) / kShrink);
    const bool below = std::isfinite(side) ? side < -kOnTheLine : Dot(point * kShrink - from_ * kShrink, Up()) < 0;
    return below ? -distance : distance;
}

} // namespace vexal
