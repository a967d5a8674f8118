#pragma once

#include "callouts/tag/tag_figure.h"
#include "framework/control/geom_control_impl.h"

namespace vexal {

/// Four grips on the corners of a tag's frame, each of which resizes it about the opposite corner.
class CTagControl : public CGeomControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::TagControl;
    using ErrorInfoFor = IDrawObjectControl2D;

    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT Stylize() override;
    HRESULT put_ShouldSnap(LONG snap) override;
    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page) override;

private:
    void PositionHandles();

    /// What the last grip report made of the tag.
    TagFigure dragged_;
};

} // namespace vexal
