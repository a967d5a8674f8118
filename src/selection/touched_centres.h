#pragma once

#include "platform/geometry/point.h"

#include <map>
#include <vector>

namespace vexal {

/// The centres of the arcs that the pointer has passed. Nothing is drawn at a circle's centre, so the reviewer reaches
/// it by touching the circle first. None is ever forgotten, so they are kept in order of x.
class TouchedCentres
{
public:
    void Add(Point centre);
    /// Those within `reach` of `point`, in the order in which they were first touched.
    std::vector<Point> Near(Point point, double reach) const;

private:
    struct Touch
    {
        Point centre;
        std::size_t turn;
    };

    std::multimap<double, Touch> byX_;
};

} // namespace vexal
