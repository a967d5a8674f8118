#pragma once

#include "framework/view/view_impl.h"

namespace vexal {

/// Draws a stamp's symbol from the page's cached draw list, and tells the model how large it is.
class CCustomStampView : public CDrawObjectViewImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CustomStampView;

    /// Takes the place of a halo that is there already.
    HRESULT HighlightObject(int red, int green, int blue, int alpha) override;

private:
    HRESULT Draw(VexalOverlay& overlay) override;
    void DrawHighlight(VexalOverlay& overlay, Colour colour) override;

    /// Reads the list when this is the first draw of that id.
    HRESULT FetchSymbol(StringView stampId, VexalOverlay& overlay, const VexalDrawList*& symbol) const;
    void FollowColourMode(VexalScene& scene) const;
};

} // namespace vexal
