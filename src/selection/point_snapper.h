#pragma once

#include "interfaces/classes.h"
#include "interfaces/hit_tester.h"
#include "interfaces/point_snapper.h"
#include "platform/com/com_object.h"
#include "platform/geometry/curves.h"
#include "platform/renderer/viewport.h"
#include "selection/touched_centres.h"

namespace vexal {

/// Moves a point onto what is drawn within ten pixels of it: markups first, then the sheet's own drawing.
class CPointSnapper : public IPointSnapper
{
public:
    static constexpr const ClassInfo& kClass = classes::PointSnapper;
    using Interfaces = InterfaceList<IPointSnapper>;

    HRESULT SnapPoint(double x, double y, SnapOption option, VARIANT editor, double* snappedX, double* snappedY,
                      SnapType* type) override;

private:
    /// Each composite is followed by its own segments.
    std::vector<Curve> CurvesNear(DevicePoint pixel, const VARIANT& canvas, int plane);
    void RememberCentres(const std::vector<Curve>& curves);

    ComPtr<IGraphicalHitTester2> hitTester_;
    TouchedCentres centres_;
};

} // namespace vexal
