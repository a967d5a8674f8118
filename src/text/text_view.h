#pragma once

#include "markups/rectangle/rectangle_view.h"

namespace vexal {

/// Draws the frame of a text and has the model draw its lines over it. During an edit the editing window shows the
/// text instead.
class CText2DView : public CRectangle2DViewImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Text2DView;

    HRESULT Stylize() override;
    /// A text never shows its review status, whoever asks.
    HRESULT SetStatusHighlightInfo(LONG, int, int, int, int) override { return S_OK; }

private:
    HRESULT Draw(VexalOverlay& overlay) override;
};

} // namespace vexal
