#pragma once

#include "platform/com/variant.h"

namespace vexal {

enum SnapOption : int
{
    SNAP_ALL = 0,
};

enum SnapType : int
{
    SNAP_NOTHING = 0,
    SNAP_GEOMETRY = 1, ///< the nearest point of a curve
    SNAP_MIDPOINT = 2, ///< the middle of a segment or the centre of an arc
    SNAP_ENDPOINT = 3,
    SNAP_INTERSECTION = 4,
    SNAP_COORDINATEAXIS = 5, ///< the point stays, but the markup being turned lies on an axis
    SNAP_GRID,
    SNAP_TANGENT,
    SNAP_PERPENDICULAR,
};

struct IPointSnapper : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{38C7A5F1-9E26-4D80-B14A-D7503F8E6B92}");

    /// Moves a page point onto nearby geometry; S_FALSE while snapping is off. `editor` is VT_BYREF.
    virtual HRESULT SnapPoint(double x, double y, SnapOption option, VARIANT editor, double* snappedX, double* snappedY,
                              SnapType* type) = 0;
};

} // namespace vexal
