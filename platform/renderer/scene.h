#pragma once

#include "platform/renderer/drawing_scale.h"
#include "platform/renderer/ui_overlay.h"

namespace vexal {

/// The overlays of a scene, from the lowest up.
inline constexpr int kMarkupOverlay = 0;
inline constexpr int kTransientOverlay = 1; ///< drag clones and highlights; never picked
inline constexpr int kUiOverlay = 2;        ///< grips and snap markers

/// Something that a scene is drawn on.
class VexalAbstractCanvas
{
public:
    virtual ~VexalAbstractCanvas() = default;
    virtual VexalScene* GetScene() = 0;
};

/// The canvas that the reviewer looks at.
class VexalDisplayCanvas : public VexalAbstractCanvas
{
public:
    /// False while the canvas cannot show changes, when restyling views would be wasted.
    virtual bool IsReady() = 0;
};

/// Hears of every change to a scene, as an index of its segments must.
class SceneObserver
{
public:
    virtual void OnSegmentChanged(const VexalSegment& segment) = 0;
    /// The segment is still whole.
    virtual void OnSegmentRemoved(const VexalSegment& segment) = 0;

protected:
    ~SceneObserver() = default;
};

/// All that is drawn for one sheet: its own drawing and the overlays above it.
class VexalScene
{
public:
    VexalScene();
    VexalScene(const VexalScene&) = delete;
    VexalScene& operator=(const VexalScene&) = delete;
    ~VexalScene();

    /// The published sheet, beneath all overlays.
    VexalOverlay& SheetDrawing() { return sheetDrawing_; }
    /// Null for a level that the scene lacks.
    VexalOverlay* GetOverlay(int level);
    /// Null for any level but the user interface's.
    ComPtr<IVexalOverlayCOM3> SelectDrawOverlay(int level);

    /// Null while the scene is not shown.
    VexalAbstractCanvas* GetCanvas() { return canvas_; }
    void SetCanvas(VexalAbstractCanvas* canvas) { canvas_ = canvas; }
    SceneObserver* Observer() const { return observer_; }
    void SetObserver(SceneObserver* observer) { observer_ = observer; }

    /// The scale of the detail at that pixel, and that of the whole drawing; each null when there is none.
    const DrawingScale* GetUnitsFromScreen(DevicePoint pixel) const;
    const DrawingScale* GetUnitsFromScreen() const;

    Viewport viewport;
    ColourMode symbolColours = ColourMode::Normal; ///< for the symbols that are drawn from now on
    bool paperUnitInches = true;
    std::vector<DrawingScale> drawingScales; ///< where two overlap, the earlier holds

private:
    VexalAbstractCanvas* canvas_ = nullptr;
    SceneObserver* observer_ = nullptr;
    VexalOverlay sheetDrawing_{*this};
    VexalOverlay overlays_[3]{VexalOverlay(*this), VexalOverlay(*this), VexalOverlay(*this)};
    ComPtr<IVexalOverlayCOM3> ui_;
};

} // namespace vexal
