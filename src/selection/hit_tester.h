#pragma once

#include "interfaces/classes.h"
#include "interfaces/hit_tester.h"
#include "platform/com/com_object.h"
#include "platform/viewer/canvas.h"

namespace vexal {

/// It does no geometry itself: for each question it lends the display canvas's scene to a select canvas.
class CGraphicalHitTester : public IGraphicalHitTester3
{
public:
    static constexpr const ClassInfo& kClass = classes::GraphicalHitTester;
    using Interfaces = InterfaceList<IGraphicalHitTester3>;
    using NotAggregatable = void;

    HRESULT HitMarkupOnly(int x, int y, VARIANT canvas, ISelectionID2** hit) override;
    HRESULT HitUIOnly(int x, int y, VARIANT canvas, ISelectionID2** hit) override;
    HRESULT HitRegion(int x1, int y1, int x2, int y2, VARIANT canvas, IQzCollection** hits) override;
    HRESULT HitDrawables(int x, int y, VARIANT canvas, int plane, int* count) override;
    HRESULT GetNextDrawableInfo(VARIANT canvas, int plane, VARIANT* info) override;
    HRESULT HitHyperlink(int x, int y, VARIANT canvas, VARIANT* hyperlink) override;
    HRESULT HitObjectNode(int x, int y, VARIANT canvas, VARIANT* node) override;
    HRESULT HitMarkupDrawables(int x, int y, VARIANT canvas, int* count) override;
    HRESULT GetNextMarkupDrawableID(VARIANT canvas, ISelectionID2** hit) override;

private:
    /// Runs `ask` on the select canvas while the display canvas lends it what it draws with. E_POINTER without a
    /// display or a select canvas, E_FAIL for another object in place of the display canvas.
    template <class Question>
    HRESULT OnLoan(const VARIANT& canvas, Question ask);
    /// The same on that plane, and all planes again afterwards.
    template <class Question>
    HRESULT OnPlane(const VARIANT& canvas, int plane, Question ask);

    HRESULT HitPoint(DevicePoint at, const VARIANT& canvas, int plane, ISelectionID2** hit);

    ComPtr<IVexalSelectCanvasCOM> selectCanvas_;
};

} // namespace vexal
