/*
 * Draws the frame before the model's lines, fails without a model, and skips restyling, with S_OK,
 * while the text is being edited.
 */
#include "text/text_view.h"

#include "interfaces/text.h"

namespace vexal {

HRESULT CText2DView::Stylize()
{
    const auto text = Model<IText2DModify>();
    return text && GetValue(*text, &IText2DModify::IsEditing) != 0 ? S_OK : CRectangle2DViewImpl::Stylize();
}

HRESULT CText2DView::Draw(VexalOverlay& overlay)
{
    RETURN_IF_FAILED(CRectangle2DViewImpl::Draw(overlay));
    const auto text = Model<IText2DModify>();
    return text ? text->Stylize() : E_FAIL;
}

} // namespace vexal
