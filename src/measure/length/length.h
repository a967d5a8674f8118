#pragma once

#include "measure/measurement_model.h"

namespace vexal {

/// The model of a length: its two ends and, once the view has placed it, its label point.
class CLength2D : public MeasurementModel
{
public:
    static constexpr const ClassInfo& kClass = classes::Length2D;

    CLength2D() : MeasurementModel(kKind) {}

    HRESULT InitAfterLoad(BSTR pageDescriptor, VARIANT editor) override;

private:
    void WriteGeometry(QMXCore::XmlElement& element) override;
    Variant ClonedPoints() const override;

    static const MeasurementKind kKind;
};

} // namespace vexal
