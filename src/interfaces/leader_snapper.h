#pragma once

#include "interfaces/draw_object.h"
#include "interfaces/point_snapper.h"

namespace vexal {

/// Fits a callout's leader to what is drawn of its body (the tag) and its target. A leader has a start on the tag, a
/// knee a short step out from there, and a tip. `shiftDown`, when exactly VARIANT_TRUE, puts the knee on the start.
/// Points come as a VT_SAFEARRAY of x and y; after a failure the outputs are untouched.
struct ILeaderSnapper : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{C47E1A90-5D3B-4F68-A2E1-9B06D8F3754C}");

    /// Sets what the following fits work on. `overlay` is a VT_BYREF `VexalOverlay`.
    virtual HRESULT SetCurves(ICurve2D2* target, ICurve2D2* tag, VARIANT overlay) = 0;
    /// Start, knee and tip of a leader from the tag to the scallop of the target that faces it.
    virtual HRESULT SnapLeader(VARIANT_BOOL shiftDown, VARIANT* points) = 0;
    /// The same for a leader whose tip is given.
    virtual HRESULT SnapToPoint(VARIANT_BOOL shiftDown, double x, double y, VARIANT* points) = 0;
    /// The nearest point of the outline of `curve`, which becomes the target; the tag is dropped.
    virtual HRESULT SnapToCurve(ICurve2D2* curve, VARIANT overlay, double x, double y, double* snappedX,
                                double* snappedY, SnapType* type) = 0;
};

struct ILeaderSnapper2 : Extends<ILeaderSnapper>
{
    static constexpr IID kIid = Guid(u"{2A95F3D7-8C14-4B0E-B7A6-51E9C0D2486F}");

    /// Start and knee on the left, start and knee on the right, and the centre of the tag.
    virtual HRESULT ComputeLeftRightPoints(VARIANT_BOOL shiftDown, VARIANT* points) = 0;
};

} // namespace vexal
