#pragma once

#include "framework/view/view_impl.h"

namespace vexal {

/// Draws a box with its fill and its outline or cloud. It is also the frame of a text, which draws on in the
/// rotation that this sets.
class CRectangle2DViewImpl : public CDrawObjectViewImpl
{
protected:
    HRESULT Draw(VexalOverlay& overlay) override;
};

class CRectangle2DView : public CRectangle2DViewImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Rectangle2DView;
};

} // namespace vexal
