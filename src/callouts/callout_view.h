#pragma once

#include "framework/view/view_impl.h"

namespace vexal {

/// Draws a callout through the views of its parts: the body lowest, then leaders and target, and the text on top.
/// Its own segment index is the body's, or without a body that of the part drawn first, and the other parts take those
/// that follow.
class CShape2DView : public CDrawObjectViewImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Shape2DView;

    HRESULT Stylize() override;
    HRESULT DeStylize() override;
    /// Marks the target alone, and in the colour of the review status whatever is asked for.
    HRESULT HighlightObject(int red, int green, int blue, int alpha) override;
    HRESULT UnhighlightObject() override { return S_OK; }
    /// Passed on to all parts but the text. It is not kept, so the next `Stylize` switches it off.
    HRESULT SetHighlightInfo(LONG highlight, int red, int green, int blue, int alpha) override;

private:
    HRESULT Draw(VexalOverlay&) override { return S_OK; }

    /// Makes a part's view ready to be drawn at that index or, for a negative one, wherever it would be.
    void PlacePart(IDrawObjectView2D& view, int index) const;
};

} // namespace vexal
