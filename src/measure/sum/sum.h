#pragma once

#include "measure/measurement_model.h"

namespace vexal {

/// The model of a sum of lengths: the vertices of an open path.
class CSumLength2D : public MeasurementModel
{
public:
    static constexpr const ClassInfo& kClass = classes::SumLength2D;

    CSumLength2D() : MeasurementModel(kKind) {}

private:
    static const MeasurementKind kKind;
};

} // namespace vexal
