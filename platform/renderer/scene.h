#pragma once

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

/// All that is drawn for one sheet: its own drawing and the overlays above it.
class VexalScene
{
public:
    /// Null for a level that the scene lacks.
    VexalOverlay* GetOverlay(int level);
    /// Null for any level but the user interface's.
    ComPtr<IVexalOverlayCOM3> SelectDrawOverlay(int level);
    /// Null while the scene is not shown.
    VexalAbstractCanvas* GetCanvas();
};

} // namespace vexal
