/*
 * Keeps distinct centres sorted by x, so that a lookup scans only a strip of the map and then
 * restores touching order.
 */
#include "selection/touched_centres.h"

#include "platform/geometry/curves.h"

#include <algorithm>

namespace vexal {

void TouchedCentres::Add(Point centre)
{
    // A NaN key would break the map's ordering. Nothing is erased, so the size before insertion is
    // a rising turn number.
    if (IsFinite(centre) && Near(centre, kTolerance).empty())
        byX_.emplace(centre.x, Touch{centre, byX_.size()});
}

std::vector<Point> TouchedCentres::Near(Point point, double reach) const
{
    std::vector<Touch> touches;
    for (auto at = byX_.lower_bound(point.x - reach); at != byX_.end() && at->first <= point.x + reach; ++at)
        if (Distance(at->second.centre, point) <= reach)
            touches.push_back(at->second);
    std::ranges::sort(touches, {}, &Touch::turn);

    std::vector<Point> centres(touches.size());
    std::ranges::transform(touches, centres.begin(), &Touch::centre);
    return centres;
}

} // namespace vexal
