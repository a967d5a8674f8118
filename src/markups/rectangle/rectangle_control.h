#pragma once

#include "framework/control/box_control_impl.h"

namespace vexal {

/// The grips of a rectangle, and of the frame of a text.
class CRectangle2DControlImpl : public BoxControlImpl
{
public:
    using ErrorInfoFor = IDrawObjectControl2D;

    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT put_ShouldSnap(LONG snap) override;

protected:
    using BoxControlImpl::BoxControlImpl;

    bool ShowsRotationGrip(ICurve2D2& model) override;

private:
    /// The rotation grip always snaps, to tell when the box lies on an axis.
    void SetGripsShouldSnap(LONG snap);
};

class CRectangle2DControl : public CRectangle2DControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Rectangle2DControl;

    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;
};

} // namespace vexal
