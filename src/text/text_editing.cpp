/*
 * Opens, commits and serves the in-place edit of a text, which `edit_` holds. The view's drawing
 * and the window take turns: the view is styled again when a window fails to open. The remaining
 * methods pass undo, repaint and clipboard requests on to `edit_` or the viewer.
 */
#include "text/text.h"

#include "platform/viewer/canvas.h"

#include <algorithm>
#include <limits>

namespace vexal {

HRESULT CText2D::Edit2(ITextEdit* callback, double caretX, double caretY)
{
    const VexalOverlay* overlay = GetPageOverlay();
    if (!overlay)
        return wrapper_ ? E_FAIL : E_POINTER;

    if (edit_.IsOpen()) {
        // The commit draws the text and its grips again, which the next window is to stand in for.
        StopEdit();
        view_->DeStylize();
        if (control_)
            control_->DeStylize();
    }
    const HRESULT opened = Guarded([&] { return edit_.Open(*editor_, *overlay, callback, {caretX, caretY}); });
    if (Failed(opened))
        view_->Stylize();
    return opened;
}

HRESULT CText2D::StopEdit()
{
    return Guarded([&] {
        edit_.Stop();
        return S_OK;
    });
}

HRESULT CText2D::InWindow(HRESULT (ITextWrapper::*action)(), LONG* handled)
{
    // `handled` tells whether an edit was open, not whether the action succeeded, and is written
    // before the action runs.
    RETURN_IF_FAILED(Return(edit_.IsOpen(), handled));
    if (edit_.IsOpen())
        (*edit_.Wrapper().*action)();
    return S_OK;
}

HRESULT CText2D::UndoTextEdit()
{
    edit_.Undo();
    return S_OK;
}

HRESULT CText2D::RedoTextEdit()
{
    edit_.Redo();
    return S_OK;
}

HRESULT CText2D::Invalidate(int x, int y, int width, int height)
{
    Viewer* viewer = editor_ ? editor_->GetViewer() : nullptr;
    // The last pixel of a window as wide as pixels count lies at the largest of them.
    const auto last = [](int first, int length) {
        // The sum is made in `long long` because it can pass the range of `int`. From 10 with
        // length 5 the last pixel is 14; from 2147483647 with length 2 it is held at 2147483647.
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(first) + length - 1,
                                                      std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    };
    if (const auto canvas = viewer ? viewer->GetDisplayCanvas() : nullptr)
        canvas->InvalidateRect(x, y, last(x, width), last(y, height), true);
    return S_OK;
}

HRESULT CText2D::UpdateClipboardUI(const ClipboardUi& enabled)
{
    if (!editor_)
        return E_FAIL;
    EnableClipboardItems(*editor_, enabled);
    return S_OK;
}

} // namespace vexal
