#pragma once

#include "framework/view/view_impl.h"

namespace vexal {

/// Draws a tag's circle or triangle, filled and outlined. The outline is solid whatever the line pattern.
class CTagView : public CDrawObjectViewImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::TagView;

private:
    HRESULT Draw(VexalOverlay& overlay) override;
};

} // namespace vexal
