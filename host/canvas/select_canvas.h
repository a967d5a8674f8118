#pragma once

#include "platform/com/com_object.h"
#include "platform/system/fonts.h"
#include "platform/viewer/canvas.h"

#include <deque>

namespace vexal::host {

/// Picks by the geometry of what is drawn. It finds nothing in a scene that has no `SegmentIndex`.
class SelectCanvas : public IVexalSelectCanvasCOM
{
public:
    static constexpr ClassInfo kClass{u"VexalSelectCanvasCOM", Guid(u"{7D40B6E9-31C8-4A5F-92D7-E86B0F14C3A2}"),
                                      kProgId};
    using Interfaces = InterfaceList<IVexalSelectCanvasCOM>;

    void SetScene(VexalScene* scene) override { scene_ = scene; }
    void SetFontEngine(const VARIANT& engine) override { fontEngine_ = PointerIn<FontService>(engine); }
    void SetSize(int width, int height) override { size_ = {width, height}; }
    void Kill() override
    {
        scene_ = nullptr;
        fontEngine_ = nullptr;
        size_ = {};
    }
    /// What it was lent, for tests.
    const FontService* FontEngine() const { return fontEngine_; }
    DevicePoint Size() const { return size_; }
    void SetPickAperture(int radius) override { aperture_ = radius; }
    void SetDrawPlane(int planes) override { planes_ = planes; }

    std::optional<Pick> PickPoint(DevicePoint at) override;
    std::vector<Pick> PickRegion(DevicePoint corner, DevicePoint opposite) override;
    int PickDrawables(DevicePoint at) override;
    std::optional<Pick> NextPickedDrawable() override;
    HRESULT PickHyperlink(DevicePoint at, VARIANT* hyperlink) override;
    HRESULT PickObjectNode(DevicePoint at, VARIANT* node) override;

private:
    /// Those on the chosen planes, topmost first.
    std::vector<const VexalSegment*> SegmentsNear(const Extent& area) const;
    /// The topmost `most` drawables within the aperture.
    std::deque<Pick> PicksAt(DevicePoint at, std::size_t most = SIZE_MAX) const;
    template <class Tag>
    HRESULT PickTag(DevicePoint at, VARIANT* tag) const;

    VexalScene* scene_ = nullptr;
    /// Picks go by geometry, so text needs no measuring; the engine is kept only while lent.
    const FontService* fontEngine_ = nullptr;
    DevicePoint size_;
    int aperture_ = 0;
    int planes_ = DrawPlane_All;
    std::deque<Pick> enumeration_;
};

} // namespace vexal::host
