#pragma once

#include "platform/com/variant.h"

namespace vexal {

/// Draws one model into a segment of an overlay.
struct IDrawObjectView2D : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{24599E18-B3D3-461C-A0C3-432A18E3AA4A}");

    /// The model.
    virtual HRESULT get_Parent(IUnknown** model) = 0;
    virtual HRESULT put_Parent(IUnknown* model) = 0;
    /// Draws the model, in place of what was drawn before.
    virtual HRESULT Stylize() = 0;
    /// Removes the drawing and its highlight, and forgets the segment index.
    virtual HRESULT DeStylize() = 0;
    /// The `VexalSegment` as VT_BYREF; E_FAIL while nothing is drawn.
    virtual HRESULT get_Segment(VARIANT* segment) = 0;
    /// The markup's page; E_FAIL while it is empty.
    virtual HRESULT get_pageDescriptor(BSTR* page) = 0;
    virtual HRESULT put_pageDescriptor(BSTR page) = 0;
    /// The overlay to draw into.
    virtual HRESULT get_OverlayLevel(int* level) = 0;
    virtual HRESULT put_OverlayLevel(int level) = 0;
    /// The `Editor`, as VT_BYREF.
    virtual HRESULT get_Editor(VARIANT* editor) = 0;
    virtual HRESULT put_Editor(VARIANT editor) = 0;
    /// Lets go of the model. The drawing stays.
    virtual HRESULT Close() = 0;
    /// The place in the drawing order; -1 draws on top.
    virtual HRESULT get_SegmentIndex(int* index) = 0;
    virtual HRESULT put_SegmentIndex(int index) = 0;
    /// Lays a halo over the drawing, on the transient overlay, and takes it away.
    virtual HRESULT HighlightObject(int red, int green, int blue, int alpha) = 0;
    virtual HRESULT UnhighlightObject() = 0;
    /// Switches the selection colour on or off. A new colour with an unchanged switch is ignored.
    virtual HRESULT SetHighlightInfo(LONG highlight, int red, int green, int blue, int alpha) = 0;
    /// Asks a measurement to name its record at the next draw.
    virtual HRESULT get_UpdateLabel(VARIANT_BOOL* update) = 0;
    virtual HRESULT put_UpdateLabel(VARIANT_BOOL update) = 0;
};

struct IDrawObjectView2D2 : Extends<IDrawObjectView2D>
{
    static constexpr IID kIid = Guid(u"{9DA89575-D2F2-453C-9E76-EED4F733A77E}");

    /// The halo that `Stylize` lays over the drawing for the markup's review status.
    virtual HRESULT SetStatusHighlightInfo(LONG highlight, int red, int green, int blue, int alpha) = 0;
    /// Forgets the drawing without removing it, after the viewer has cleared the scene.
    virtual HRESULT ClearSegment() = 0;
};

} // namespace vexal
