/*
 * Carries a placement between a stamp and a plain struct, and works out the placement that follows
 * from dragging a corner. The drag is calculated on an upright copy of the box, where width and
 * height lie along the axes. The resulting move of the centre is then turned by the stamp's
 * rotation before it is added to the translation.
 */
#include "markups/stamp/placement.h"

namespace vexal {
namespace {

/// Moves one coordinate of the pointer off the anchor's, towards the dragged corner, so that the stamp cannot vanish.
double ClearOf(double anchor, double corner, double pointer)
{
    constexpr double kOnTheLine = 1e-9;
    constexpr double kNudge = 0.1;
    // With the anchor at 0 and the corner at 5, a pointer at 0 becomes 0.1; with the corner at -5
    // it becomes -0.1. A pointer at 2 is returned as it is.
    return std::abs(pointer - anchor) < kOnTheLine ? anchor + std::copysign(kNudge, corner - anchor) : pointer;
}

} // namespace

Placement PlacementOf(ICustomStamp2& stamp)
{
    Placement placement;
    stamp.getTranslation(&placement.translation.x, &placement.translation.y);
    stamp.get_Scale(&placement.scale);
    stamp.get_RotationAround(&placement.rotation, &placement.rotationCentre.x, &placement.rotationCentre.y);
    return placement;
}

void GivePlacement(ICustomStampModify2& stamp, const Placement& placement)
{
    stamp.putTranslation(placement.translation.x, placement.translation.y);
    stamp.put_Scale(placement.scale);
    stamp.put_RotationAround(placement.rotation, placement.rotationCentre.x, placement.rotationCentre.y);
}

Placement ScaledByCorner(const Placement& placement, const Box& box, int grip, Point pointer)
{
    // Both sides are used as divisors below.
    if (box.width == 0 || box.height == 0)
        return placement;

    const Box upright{box.centre, box.width, box.height};
    const Point corner = GripPosition(upright, grip);
    // The anchor is the corner mirrored through the centre: centre (5, 5) and corner (10, 10) give
    // (0, 0).
    const Point anchor = 2 * upright.centre - corner;
    const Point unturned = Rotated(pointer, -placement.rotation, placement.translation);
    const Point target{ClearOf(anchor.x, corner.x, unturned.x), ClearOf(anchor.y, corner.y, unturned.y)};
    const Box resized = Resized(upright, grip, target, box.height / box.width);

    Placement scaled = placement;
    // A box that goes from 10 to 15 wide multiplies the scale by 1.5.
    scaled.scale *= resized.width / box.width;
    scaled.translation += Rotated(resized.centre - box.centre, placement.rotation);
    // A result that overflowed is dropped whole, and the stamp keeps the placement it had.
    return std::isfinite(scaled.scale) && IsFinite(scaled.translation) ? scaled : placement;
}

} // namespace vexal
