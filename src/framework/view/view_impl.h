#pragma once

#include "interfaces/classes.h"
#include "interfaces/draw_object.h"
#include "interfaces/view.h"
#include "platform/com/com_object.h"
#include "platform/renderer/overlay.h"
#include "platform/viewer/editor.h"

namespace vexal {

/// The base of every view. It owns the life of the segment and of the highlights; a kind only draws.
class CDrawObjectViewImpl : public IDrawObjectView2D2
{
public:
    using Interfaces = InterfaceList<IDrawObjectView2D2>;

    HRESULT get_Parent(IUnknown** model) override;
    HRESULT put_Parent(IUnknown* model) override { return Store(model, model_); }
    HRESULT Stylize() override;
    HRESULT DeStylize() override;
    HRESULT get_Segment(VARIANT* segment) override;
    HRESULT get_pageDescriptor(BSTR* page) override { return page && page_.empty() ? E_FAIL : ReturnText(page_, page); }
    HRESULT put_pageDescriptor(BSTR page) override { return page ? Store(TextOf(page), page_) : E_POINTER; }
    HRESULT get_OverlayLevel(int* level) override { return Return(level_, level); }
    HRESULT put_OverlayLevel(int level) override { return Store(level, level_); }
    HRESULT get_Editor(VARIANT* editor) override;
    HRESULT put_Editor(VARIANT editor) override;
    HRESULT Close() override;
    HRESULT get_SegmentIndex(int* index) override { return Return(segmentIndex_, index); }
    HRESULT put_SegmentIndex(int index) override { return Store(index, segmentIndex_); }
    HRESULT HighlightObject(int red, int green, int blue, int alpha) override;
    HRESULT UnhighlightObject() override;
    HRESULT SetHighlightInfo(LONG highlight, int red, int green, int blue, int alpha) override;
    HRESULT get_UpdateLabel(VARIANT_BOOL* update) override { return Return(updateLabel_, update); }
    HRESULT put_UpdateLabel(VARIANT_BOOL update) override { return Store(update, updateLabel_); }
    HRESULT SetStatusHighlightInfo(LONG highlight, int red, int green, int blue, int alpha) override;
    HRESULT ClearSegment() override;

protected:
    /// Draws the model into the segment that is open on `overlay`.
    virtual HRESULT Draw(VexalOverlay& overlay) = 0;

    /// Draws the halo into the segment that is open on `overlay`: along each drawable, unless a kind knows better.
    virtual void DrawHighlight(VexalOverlay& overlay, Colour colour);

    /// Null when the shown sheet has no overlay of that level.
    VexalOverlay* GetOverlay(int level) const;

    /// The model as the interface `I`; null after `Close`.
    template <class I>
    ComPtr<I> Model() const
    {
        return Query<I>(model_);
    }

    /// Makes what is drawn next, in the colour just set, the part that takes the selection colour.
    void TakeAsHighlightTarget(VexalOverlay& overlay) { highlightTarget_ = overlay._rendition(); }

    /// Whether the view shows in the selection colour.
    bool IsHighlighted() const { return selectionSwitch_ != 0; }

    /// The halo that the markup's review status calls for, if any.
    std::optional<Colour> StatusHighlight() const;
    /// Has `Stylize` lay that halo over this drawing.
    void ShowStatusHighlight() { statusHighlight_ = StatusHighlight(); }

    Editor* editor_ = nullptr;
    String page_;
    int level_ = -1;
    int segmentIndex_ = -1;
    VARIANT_BOOL updateLabel_ = VARIANT_FALSE;

private:
    void RemoveSegment();
    void RemoveHighlight();
    void SetSegmentCookie(IDrawObject2D& model);
    void UpdateSegmentIdentifier(IDrawObject2D& model);

    ComPtr<IUnknown> model_;
    // These three belong to the renderer.
    VexalSegment* segment_ = nullptr;
    VexalSegment* highlightSegment_ = nullptr;
    QMX_HT_Rendition* highlightTarget_ = nullptr;
    LONG selectionSwitch_ = 0;
    Colour selectionColour_;
    std::optional<Colour> statusHighlight_;
};

} // namespace vexal
