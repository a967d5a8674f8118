#pragma once

#include "callouts/fit/leader_fitter.h"
#include "framework/control/geom_control_impl.h"

namespace vexal {

/// The control of a callout's leader, with grips for its knee (its second point) and its tip (its last point). The tip
/// keeps to the target, and takes the leader round to the body's other side when it passes the centre.
class CLeaderControl : public CGeomControlImpl, public ILeaderControl
{
public:
    static constexpr const ClassInfo& kClass = classes::LeaderControl;
    using Interfaces = InterfaceList<IDrawObjectControl2D3, IControlFeedBack, ILeaderControl>;
    using ErrorInfoFor = IDrawObjectControl2D;

    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT Stylize() override;
    /// Changes the model without a command. S_FALSE when the tip is there already.
    HRESULT LeaderSnapToTarget() override;

    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT HandleEndDrag(int id, double x, double y, IDataChangeCommand** command, IUnknown* component,
                          MarkupId cloneId) override;
    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;

    HRESULT get_ParentControl(IUnknown** control) override { return get_ControlFeedBack(control); }
    HRESULT put_ParentControl(IUnknown* control) override { return put_ControlFeedBack(control); }

private:
    ComPtr<IShape2D> Callout() const;
    ComPtr<ICurve2D2> Target() const;
    /// None for a leader of fewer than three points.
    std::optional<LeaderPath> ModelPath() const;
    LeaderFitter Fitter() const;

    void PositionHandles();
    LeaderPath WithTipAt(LeaderPath path, Point pointer) const;

    LeaderPath dragged_;
};

} // namespace vexal
