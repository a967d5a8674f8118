#pragma once

#include "callouts/fit/leader_fitter.h"
#include "framework/box.h"
#include "framework/control/control_impl.h"

#include <variant>

namespace vexal {

/// The control of a callout as a whole. The mouse reaches the parts in one of two ways:
///
/// - Through this control, which passes it to all of them, so that they move alike.
/// - Through the control of one part, which reports each step here, so that the others follow (callout_drags.cpp).
class CShape2DControl : public CDrawObjectControlImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::Shape2DControl;
    using ErrorInfoFor = IDrawObjectControl2D;

    CShape2DControl() : CDrawObjectControlImpl(SHAPECONTROL) {}

    HRESULT Init(IUnknown* parent, VARIANT editor) override;
    HRESULT Close() override;
    HRESULT Stylize() override;
    HRESULT DeStylize() override;
    HRESULT ConvertColor(LONG isSelected, LONG changeColor) override;
    HRESULT put_pageDescriptor(BSTR page) override;
    HRESULT put_ShouldSnap(LONG snap) override;
    HRESULT DelayRedraw(LONG delay) override;
    HRESULT DistributeDelayRedraw(LONG delay) override;
    HRESULT LeaderSnapToTarget() override;

    HRESULT OnLeftMouseDown(double x, double y) override;
    HRESULT OnMouseMove(double x, double y, double* newX, double* newY) override;
    HRESULT OnLeftMouseUp(double x, double y, IUnknown** command) override;

    // These concern the editing of the text, and go to its control.
    HRESULT OnDeactivate() override;
    HRESULT OnCommand(int message, LONG wparam, std::intptr_t lparam, IUnknown* handled) override;
    HRESULT ComponentDoubleClicked(double x, double y, IUnknown* component) override;
    HRESULT ComponentDeactivate(IUnknown* component) override;
    HRESULT ComponentResized(double centerX, double centerY, double width, double height, IUnknown* component,
                             IDataChangeCommand** command) override;

    HRESULT ComponentBeginDrag(double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT ComponentDragged(double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT ComponentEndDrag(double x, double y, IDataChangeCommand** command, IUnknown* component,
                             MarkupId cloneId) override;
    HRESULT HandleDragged(int id, double x, double y, IUnknown* component, MarkupId cloneId) override;
    HRESULT HandleEndDrag(int id, double x, double y, IDataChangeCommand** command, IUnknown* component,
                          MarkupId cloneId) override;

private:
    enum class Role
    {
        Body,
        Target,
        Text,
        Leader,
        AdditionalLeaders,
    };
    using Control = ComPtr<IDrawObjectControl2D2>;

    /// A part that follows the dragged one. It is hidden, and a clone shows the shape that it is to get.
    struct Follower
    {
        ComPtr<ICurve2D2> part;
        MarkupId cloneId = kNoClone;
        std::variant<std::monostate, std::vector<Point>, Box> shape;

        /// The command that gives the shape to the part or its clone; null until there is a shape.
        ComPtr<IDataChangeCommand> MakeModifyCmd(MarkupId id, StringView page) const;
    };

    /// Null for a part that the callout lacks.
    ComPtr<ICurve2D2> Part(Role role) const;
    bool Is(Role role, IUnknown* component) const { return component && IsSameObject(Part(role), component); }
    Control ControlFor(Role role) const;
    /// The controls of those parts that the callout has, in that order.
    std::vector<Control> Controls(std::initializer_list<Role> roles) const;
    std::vector<Control> AllControls() const;
    bool IsTextInEdit() const;

    ComPtr<ICurve2D2> FindClone(MarkupId cloneId) const;
    HRESULT Follow(const std::vector<ComPtr<ICurve2D2>>& parts);
    HRESULT FollowBody(ICurve2D2* body, ICurve2D2* target, bool withText);
    HRESULT FollowKnee(ICurve2D2& leader, double x);
    HRESULT ShowFollowers();
    std::vector<Follower> DismissFollowers();
    HRESULT EndFollowing(const std::vector<Follower>& followers, IDataChangeCommand** command) const;

    /// None unless a part is being dragged by itself.
    std::optional<std::vector<Follower>> followers_;
    bool movesAsAWhole_ = false;
    bool bodyFollowsText_ = false;
    bool distributing_ = false;
};

} // namespace vexal
