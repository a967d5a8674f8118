#pragma once

#include "measure/dimension_view.h"

namespace vexal {

/// Draws a polygon, always filled, with its area inside it.
class CArea2DView : public PointListDimensionView
{
public:
    static constexpr const ClassInfo& kClass = classes::Area2DView;

private:
    Readout DrawMeasurement(const Drawing& drawing) override;
    Quantity Measures() const override { return Quantity::Area; }
    void DrawPolygon(const Drawing& drawing);
};

} // namespace vexal
