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
    HRESULT IsLabelPlacedBy(double fromX, double fromY, double toX, double toY, double labelX, double labelY,
                            VARIANT_BOOL* placed) override;

private:
    void WriteGeometry(QMXCore::XmlElement& element) override;
    std::span<const Point> SavedPoints() const override;
    PassThroughAttributes CloneAttributes() override;

    bool HasUnplacedLabel() const { return points_.size() == 3 && !savesLabelPoint_; }

    static const MeasurementKind kKind;
};

} // namespace vexal
