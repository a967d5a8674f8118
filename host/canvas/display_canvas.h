#pragma once

#include "platform/com/com_object.h"
#include "platform/system/fonts.h"
#include "platform/system/services.h"
#include "platform/viewer/canvas.h"

namespace vexal::host {

/// Shows one scene at a time. Zoom and position are the scene's `viewport`.
class DisplayCanvas : public IVexalDisplayCanvasCOM, public VexalDisplayCanvas
{
public:
    using Interfaces = InterfaceList<IVexalDisplayCanvasCOM>;

    /// Null shows nothing, and must be given before the shown scene goes.
    void Show(VexalScene* scene, const Extent& pageViewport = {})
    {
        pageViewport_ = pageViewport;
        if (scene_)
            scene_->SetCanvas(nullptr);
        scene_ = scene;
        if (scene_)
            scene_->SetCanvas(this);
    }

    void FinalRelease() { Show(nullptr); }

    VexalScene* GetScene() override { return scene_; }
    void SetScene(VexalScene* scene) override
    {
        if (scene != scene_)
            Show(scene);
    }

    /// The process's fonts, as a VT_BYREF to their `FontService`.
    Variant GetFontEngine() override
    {
        ++fontEngineLoans_;
        return Variant::ByRef<FontService>(Services().fonts.get());
    }
    void FreeFontEngine(const VARIANT& engine) override
    {
        if (engine.vt == VT_BYREF && fontEngineLoans_ > 0)
            --fontEngineLoans_;
    }
    /// Font engines lent and not yet freed.
    int FontEngineLoans() const { return fontEngineLoans_; }

    /// A state that a borrower of the canvas must give back.
    int GetState() override { return state_; }
    void SetState(int state) override { state_ = state; }
    /// The whole page viewport, since there is no window to cut it.
    int Width() override { return Pixels(pageViewport_.max.x - pageViewport_.min.x); }
    int Height() override { return Pixels(pageViewport_.max.y - pageViewport_.min.y); }
    std::optional<Extent> GetPageViewport() override { return scene_ ? std::optional(pageViewport_) : std::nullopt; }
    bool IsReady() override { return scene_ != nullptr; }

    ComPtr<IVexalOverlayCOM3> GetOverlayCOM(int level) override
    {
        return scene_ ? scene_->SelectDrawOverlay(level) : nullptr;
    }

    /// Without a window there is nothing to refresh: every picture is painted anew from the scene.
    void InvalidateOverlays(bool) override {}
    void InvalidateRect(int, int, int, int, bool) override {}

private:
    int Pixels(double inches) const
    {
        const double pixels = scene_ ? std::round(inches * scene_->viewport.pixelsPerInch) : 0;
        return std::isfinite(pixels) ? static_cast<int>(std::clamp(pixels, 0.0, 1e9)) : 0;
    }

    VexalScene* scene_ = nullptr;
    Extent pageViewport_;
    int fontEngineLoans_ = 0;
    int state_ = 0;
};

} // namespace vexal::host
