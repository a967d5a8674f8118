#pragma once

#include "interfaces/classes.h"
#include "interfaces/leader_snapper.h"
#include "platform/com/com_object.h"

namespace vexal {

class VexalOverlay;

/// Fits leaders. The outlines are read afresh for every fit, so one snapper serves a whole drag.
class CLeaderSnapper : public ILeaderSnapper2
{
public:
    static constexpr const ClassInfo& kClass = classes::LeaderSnapper;
    using Interfaces = InterfaceList<ILeaderSnapper2>;

    HRESULT SetCurves(ICurve2D2* target, ICurve2D2* tag, VARIANT overlay) override;
    HRESULT SnapLeader(VARIANT_BOOL shiftDown, VARIANT* points) override;
    HRESULT SnapToPoint(VARIANT_BOOL shiftDown, double x, double y, VARIANT* points) override;
    HRESULT SnapToCurve(ICurve2D2* curve, VARIANT overlay, double x, double y, double* snappedX, double* snappedY,
                        SnapType* type) override;
    HRESULT ComputeLeftRightPoints(VARIANT_BOOL shiftDown, VARIANT* points) override;

private:
    ComPtr<ICurve2D2> target_;
    ComPtr<ICurve2D2> tag_;
    VexalOverlay* overlay_ = nullptr;
};

} // namespace vexal
