#pragma once

#include "measure/dimension_view.h"

namespace vexal {

/// Draws a path, and the sum of its lengths beside its last segment.
class CSumLength2DView : public PointListDimensionView
{
public:
    static constexpr const ClassInfo& kClass = classes::SumLength2DView;

private:
    Readout DrawMeasurement(const Drawing& drawing) override;
};

} // namespace vexal
