#pragma once

#include "platform/com/variant.h"
#include "platform/geometry/extent.h"
#include "platform/renderer/scene.h"

#include <optional>

namespace vexal {

/// The layers of a scene that a pick looks at; they can be added up.
enum DrawPlane : int
{
    DrawPlane_Sheet = 2,
    DrawPlane_Markup = 4,
    DrawPlane_Ui = 16,
    DrawPlane_All = 31,
};

/// The canvas that shows the current sheet.
struct IVexalDisplayCanvasCOM : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{069F877F-6E7A-404D-A9D0-7201BF085084}");

    /// Null while none is shown.
    virtual VexalScene* GetScene() = 0;
    /// Gives back a scene that was lent with `GetScene`; a different one is shown in its place.
    virtual void SetScene(VexalScene* scene) = 0;
    /// The engine that measures its text, lent until `FreeFontEngine` is called with it.
    virtual Variant GetFontEngine() = 0;
    virtual void FreeFontEngine(const VARIANT& engine) = 0;
    /// Whatever the canvas needs put back after a loan; opaque to the borrower.
    virtual int GetState() = 0;
    virtual void SetState(int state) = 0;
    /// In pixels.
    virtual int Width() = 0;
    virtual int Height() = 0;
    /// The part of the page that is on the display; none while no sheet is shown.
    virtual std::optional<Extent> GetPageViewport() = 0;
    /// Null for any level but the user interface's.
    virtual ComPtr<IVexalOverlayCOM3> GetOverlayCOM(int level) = 0;
    /// The overlays need painting again, with `now` before this returns.
    virtual void InvalidateOverlays(bool now) = 0;
    /// That rectangle of the display needs painting again; screen units, both edges included.
    virtual void InvalidateRect(int left, int top, int right, int bottom, bool erase) = 0;
};

/// Tags that a published sheet may have on its drawing.
struct IQzPageObjectNode : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{92C6D4F1-7A08-4E5B-B3D9-60E1F847A2C5}");
};

struct IQzHyperlink : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{4E1B8A73-C5D2-4960-8F27-D3A90B6E51C8}");
};

/// Something that a pick found. It is a copy, which outlasts changes to the scene.
struct Pick
{
    ComPtr<IUnknown> tag;           ///< the cookie of its segment; may be null
    std::vector<double> parameters; ///< as `GetDrawableParameters` gives them
};

/// Finds what lies at a place of a scene that it has been lent. Every answer comes topmost first.
struct IVexalSelectCanvasCOM : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{00AD69D5-690A-4680-949A-618ED024F2C1}");
    static constexpr StringView kProgId = u"Marlex.VexalSelectCanvasCOM.1";

    /// Null gives the scene back.
    virtual void SetScene(VexalScene* scene) = 0;
    /// Text is measured with the engine of the display canvas that lends it; VT_EMPTY for none.
    virtual void SetFontEngine(const VARIANT& engine) = 0;
    /// Of the display canvas it stands in for, in pixels.
    virtual void SetSize(int width, int height) = 0;
    /// Lets go of all that it was lent: scene, font engine and size. An enumeration of drawables survives.
    virtual void Kill() = 0;
    /// How many pixels a pick may miss by.
    virtual void SetPickAperture(int radius) = 0;
    virtual void SetDrawPlane(int planes) = 0;

    virtual std::optional<Pick> PickPoint(DevicePoint at) = 0;
    /// One pick for each segment that the rectangle touches.
    virtual std::vector<Pick> PickRegion(DevicePoint corner, DevicePoint opposite) = 0;
    /// Counts the drawables there and starts an enumeration of them, which outlasts the loan of the scene.
    virtual int PickDrawables(DevicePoint at) = 0;
    virtual std::optional<Pick> NextPickedDrawable() = 0;
    /// The tag there as VT_UNKNOWN; S_FALSE and VT_EMPTY for none.
    virtual HRESULT PickHyperlink(DevicePoint at, VARIANT* hyperlink) = 0;
    virtual HRESULT PickObjectNode(DevicePoint at, VARIANT* node) = 0;
};

} // namespace vexal
