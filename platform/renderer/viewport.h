#pragma once

#include "platform/geometry/point.h"

#include <algorithm>

namespace vexal {

/// A pixel of the display: x to the right, y downwards.
struct DevicePoint
{
    int x = 0;
    int y = 0;
};

/// How the page lies on the display.
struct Viewport
{
    Point topLeft; ///< the page point at pixel (0, 0)
    double pixelsPerInch = 100;

    DevicePoint ToDevice(Point point) const { return {Pixels(point.x - topLeft.x), Pixels(topLeft.y - point.y)}; }
    Point ToPage(DevicePoint pixel) const { return topLeft + Point{1.0 * pixel.x, -1.0 * pixel.y} / pixelsPerInch; }

private:
    /// Held to where the difference of two pixels still fits an int.
    int Pixels(double inches) const
    {
        const double pixels = std::round(inches * pixelsPerInch);
        return std::isnan(pixels) ? 0 : static_cast<int>(std::clamp(pixels, -1e9, 1e9));
    }
};

} // namespace vexal
