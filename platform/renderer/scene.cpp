/*
 * Sets up a scene's overlays, gives controls an interface for drawing on the one for the user
 * interface, and finds the drawing scale that applies at a pixel or to the whole sheet. The
 * interface object forwards its calls to the overlay and turns device positions into page inches
 * by the viewport of the moment. It is reference counted and can outlive the scene, so the scene
 * detaches it before its overlays go.
 */
#include "platform/renderer/scene.h"

#include "platform/com/com_object.h"

namespace vexal {
namespace {

/// Controls may hold this longer than its scene lives; it then draws nothing.
class UiOverlay : public IVexalOverlayCOM3, public IGeomEditorEx
{
public:
    using Interfaces = InterfaceList<IVexalOverlayCOM3, IGeomEditorEx>;

    explicit UiOverlay(VexalOverlay& overlay) : overlay_(&overlay) {}

    void Detach()
    {
        // Must come first: without the pointer, the overlay would not be cleared.
        ClearItems();
        overlay_ = nullptr;
    }

    void ClearItems() override
    {
        // Counts up even when detached. A key that differs from one read earlier means that items
        // from before were cleared.
        ++key_;
        if (overlay_)
            overlay_->Clear();
    }

    int GetItemKey() override { return key_; }
    Item BeginItem() override { return overlay_ ? overlay_->CreateSegment() : nullptr; }
    void EndItem() override { Draw(&VexalOverlay::CloseSegment); }
    void RemoveItem(Item item) override { Draw(&VexalOverlay::DeleteSegment, item); }
    void SetItemTag(Item item, IUnknown* tag) override { Draw(&VexalOverlay::SetSegmentCookie, item, tag); }
    void SetColor(Colour colour) override { Draw(&VexalOverlay::SetColor, colour); }
    void SetLineStyle(int style) override { Draw(&VexalOverlay::SetLinePatternType, style); }
    void AddPageLine(Point from, Point to) override { Draw(&VexalOverlay::AddInchLine, from, to); }
    void AddRectangle(Point corner, Point opposite) override
    {
        Draw(&VexalOverlay::AddInchRectangle, corner, opposite, 0);
    }
    void DrawMarker(Point at, SnapMarkerStyle style) override { AddSnapMarker(at, style); }

    void SetDashLength(int pixels) override
    {
        // Pixels to inches to scene units: 8 pixels at 96 an inch give 100. The length is fixed at
        // the zoom of this call.
        Draw(&VexalOverlay::SetLinePatternScale, pixels * GetPixelSize() * VexalOverlay::inchToSheetFactor);
    }

    void SetRotation(double degrees, Point centre) override
    {
        Draw(&VexalOverlay::SetMatrixInchRotateAround, degrees, centre);
    }

    void AddLine(DevicePoint from, DevicePoint to) override
    {
        // Kept in page inches, so the line stays in its place on the page when the view moves.
        Draw(&VexalOverlay::AddInchLine, View().ToPage(from), View().ToPage(to));
    }

    void AddGripMarker(DevicePoint at, GripStyle style) override
    {
        Draw(&VexalOverlay::AddMarker, DrawOp::GripMarker, View().ToPage(at), static_cast<int>(style));
    }

    void AddSnapMarker(Point at, SnapMarkerStyle style) override
    {
        // The marker gets an item of its own. This closes any item the caller had open, and none
        // is open afterwards, so further drawing needs a new BeginItem.
        BeginItem();
        Draw(&VexalOverlay::AddMarker, DrawOp::SnapMarker, at, static_cast<int>(style));
        EndItem();
    }

    DevicePoint PageToDevice(Point point) override { return View().ToDevice(point); }
    double GetPixelSize() override { return 1 / View().pixelsPerInch; }

private:
    // Drops whatever the call returns, which is why BeginItem tests the pointer itself.
    template <class Call, class... Arguments>
    void Draw(Call call, const Arguments&... arguments)
    {
        if (overlay_)
            (overlay_->*call)(arguments...);
    }

    Viewport View() const { return overlay_ ? overlay_->Scene().viewport : Viewport(); }

    VexalOverlay* overlay_;
    int key_ = 0;
};

} // namespace

VexalScene::VexalScene() : ui_(MakeObject<UiOverlay>(overlays_[kUiOverlay])) {}

VexalScene::~VexalScene()
{
    // Cleared first, so that the removals below are not reported to it.
    observer_ = nullptr;
    static_cast<UiOverlay&>(*ui_).Detach();
    // All are emptied while all still exist, since a cookie released from one may reach into
    // another.
    for (VexalOverlay& overlay : overlays_)
        overlay.Clear();
}

VexalOverlay* VexalScene::GetOverlay(int level)
{
    return level >= kMarkupOverlay && level <= kUiOverlay ? &overlays_[level] : nullptr;
}

ComPtr<IVexalOverlayCOM3> VexalScene::SelectDrawOverlay(int level)
{
    return level == kUiOverlay ? ui_ : nullptr;
}

const DrawingScale* VexalScene::GetUnitsFromScreen(DevicePoint pixel) const
{
    // Where regions overlap, the first in the list wins.
    const auto found = std::ranges::find_if(drawingScales, [&](const DrawingScale& scale) {
        if (!scale.region)
            return false;
        const DevicePoint low = viewport.ToDevice(scale.region->min);
        const DevicePoint high = viewport.ToDevice(scale.region->max);
        // Device y grows downwards, so the region's lower edge has the larger y: with low.y 700
        // and high.y 100, a pixel at 400 is inside. The edges count as inside.
        return low.x <= pixel.x && pixel.x <= high.x && high.y <= pixel.y && pixel.y <= low.y;
    });
    return found == drawingScales.end() ? nullptr : &*found;
}

const DrawingScale* VexalScene::GetUnitsFromScreen() const
{
    const auto found = std::ranges::find_if(drawingScales, [](const DrawingScale& scale) { return !scale.region; });
    return found == drawingScales.end() ? nullptr : &*found;
}

} // namespace vexal
