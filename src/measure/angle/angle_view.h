#pragma once

#include "interfaces/angle.h"
#include "measure/dimension_view.h"
#include "measure/readout_form.h"

namespace vexal {

/// Draws an angle: its legs, and an arc with arrowheads that is broken by the box of the readout.
class CAngle2DView : public CDimension2DView
{
public:
    static constexpr const ClassInfo& kClass = classes::Angle2DView;

private:
    HRESULT Draw(VexalOverlay& overlay) override;

    String ReadAngle(const AngleData& angle, SheetSettings& settings, const VexalOverlay& overlay);
    void DrawLegs(VexalOverlay& overlay, FormatProperties& format, const AngleData& angle);
    bool ReadsAsReadout(StringView text) const override { return ReadsAsAngleReadout(text); }

    double tolerance_ = 0; ///< of the last draw
};

} // namespace vexal
