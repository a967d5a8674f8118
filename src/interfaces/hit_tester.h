#pragma once

#include "interfaces/selection_id.h"
#include "platform/com/variant.h"
#include "platform/viewer/collection.h"

namespace vexal {

/// Tells what lies at a pixel of a display canvas, which is passed as a VT_BYREF `IVexalDisplayCanvasCOM`.
struct IGraphicalHitTester2 : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{83E0A5C4-2F6B-4D97-B1C8-0A74D9E36F52}");

    /// The topmost markup, or grip. A miss is E_FAIL; a hit on something without a tag is S_OK and null.
    virtual HRESULT HitMarkupOnly(int x, int y, VARIANT canvas, ISelectionID2** hit) = 0;
    virtual HRESULT HitUIOnly(int x, int y, VARIANT canvas, ISelectionID2** hit) = 0;
    /// One `ISelectionID2` for each markup that the rectangle touches.
    virtual HRESULT HitRegion(int x1, int y1, int x2, int y2, VARIANT canvas, IQzCollection** hits) = 0;
    /// Counts the drawables near a pixel, on the sheet's plane alone or on any others.
    virtual HRESULT HitDrawables(int x, int y, VARIANT canvas, int plane, int* count) = 0;
    /// The parameters of the next of those as VT_SAFEARRAY; VT_EMPTY after the last.
    virtual HRESULT GetNextDrawableInfo(VARIANT canvas, int plane, VARIANT* info) = 0;
    /// What the published sheet has there.
    virtual HRESULT HitHyperlink(int x, int y, VARIANT canvas, VARIANT* hyperlink) = 0;
    virtual HRESULT HitObjectNode(int x, int y, VARIANT canvas, VARIANT* node) = 0;
};

struct IGraphicalHitTester3 : Extends<IGraphicalHitTester2>
{
    static constexpr IID kIid = Guid(u"{5B27D1E8-94A3-40FC-86D5-C3F18E0A7B49}");

    /// `HitDrawables` on the markups' plane.
    virtual HRESULT HitMarkupDrawables(int x, int y, VARIANT canvas, int* count) = 0;
    /// The tag of the next of those; null after the last.
    virtual HRESULT GetNextMarkupDrawableID(VARIANT canvas, ISelectionID2** hit) = 0;
};

} // namespace vexal
