#pragma once

#include "measure/measurement_model.h"

namespace vexal {

/// The model of an area: the vertices of a polygon, whose last edge leads back to the first.
class CArea2D : public MeasurementModel
{
public:
    static constexpr const ClassInfo& kClass = classes::Area2D;

    CArea2D() : MeasurementModel(kKind) {}

private:
    static const MeasurementKind kKind;
};

} // namespace vexal
