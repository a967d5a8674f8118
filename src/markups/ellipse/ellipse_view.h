/*
 * Supplies the drawing of an ellipse; the rest of the view is inherited.
 */
#pragma once

#include "framework/view/view_impl.h"

namespace vexal {

class CEllipse2DView : public CDrawObjectViewImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Ellipse2DView;

private:
    HRESULT Draw(VexalOverlay& overlay) override;
};

} // namespace vexal
