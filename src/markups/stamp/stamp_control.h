#pragma once

#include "framework/control/geom_control_impl.h"
#include "markups/stamp/placement.h"

namespace vexal {

/// A grey outline around a selected stamp, four grips that scale it in proportion, and one that turns it.
class CCustomStampControl : public CGeomControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CustomStampControl;
    using ErrorInfoFor = IDrawObjectControl2D;

    CCustomStampControl() { shouldSnap_ = 0; }

    /// E_FAIL for a stamp that has not been drawn yet; the control works all the same once it has.
    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT Stylize() override;
    HRESULT put_ShouldSnap(LONG snap) override;
    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;

private:
    /// A pick of the outline selects the stamp.
    ComPtr<IUnknown> TagOverlayItem() override;

    void DrawOutline(const Box& box);
    void PositionHandles(ICustomStamp2& stamp);

    /// What the last grip report made of the stamp's placement.
    Placement dragged_;
};

} // namespace vexal
