#include "measure/baseline.h"

namespace vexal {
namespace {

/// A point less than this many inches below a segment is on it, which counts as above.
constexpr double kOnTheLine = 5e-6;

} // namespace

Baseline::Baseline(Point start, Point end)
    : from_(start), to_(end), length_(Distance(start, end)), along_(IsPoint() ? Point{1, 0} : (end - start) / length_),
      degrees_(Degrees(std::atan2(along_.y, along_.x)))
{}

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
    const Point run = to_ - from_;
    return IsPoint() ? 0.5 : Dot(point - from_, run) / Dot(run, run);
}

double Baseline::HeightOf(Point point) const
{
    const double distance = Distance(FootOf(point), point);
    return Dot(point - from_, Up()) < -kOnTheLine ? -distance : distance;
}

} // namespace vexal
