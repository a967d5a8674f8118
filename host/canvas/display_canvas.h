#pragma once

#include "platform/com/com_object.h"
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
    VexalScene* scene_ = nullptr;
    Extent pageViewport_;
};

} // namespace vexal::host
