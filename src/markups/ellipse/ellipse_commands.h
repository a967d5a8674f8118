#pragma once

#include "framework/box.h"
#include "framework/commands/create_command_impl.h"
#include "framework/commands/modify_command_impl.h"
#include "interfaces/ellipse.h"
#include "platform/com/connection_points.h"

namespace vexal {

class CCreateEllipse2DCmd : public CreateCommandImpl, public ConnectionPointContainerImpl
{
public:
    using Interfaces = InterfaceList<IDataChangeCommand, ICommandOutcome, ICommandRefusal, IConnectionPointContainer>;
    static constexpr const ClassInfo& kClass = classes::CreateEllipse2DCmd;

    CCreateEllipse2DCmd() : CreateCommandImpl(Cmd_Param_Page), ConnectionPointContainerImpl(kCreateEllipse2DCmdEvents)
    {}

private:
    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override { return classes::Ellipse2D; }
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;
    void OnPlaced(const CommandContext& context, IDrawObject2D3& model) override;

    Box box_;
};

/// The place of an ellipse with its radii as they are: the box holds twice them, which may pass the largest double.
struct EllipseState
{
    PivotedBox placed;
    double major = 0;
    double minor = 0;
};

class CModifyEllipse2DCmd : public ModifyCommandImpl<IEllipse2D, EllipseState>, public ConnectionPointContainerImpl
{
public:
    using Interfaces = InterfaceList<IDataChangeCommand, ICommandOutcome, ICommandRefusal, IConnectionPointContainer>;
    static constexpr const ClassInfo& kClass = classes::ModifyEllipse2DCmd;

    CModifyEllipse2DCmd()
        : ModifyCommandImpl(Cmd_Param_Page, HiddenView::Then::ShowIt),
          ConnectionPointContainerImpl(kModifyEllipse2DCmdEvents)
    {}

private:
    bool ReadParams(const Params& params) override;
    EllipseState StateOf(IEllipse2D& model) const override;
    void Assign(IEllipse2D& model, const EllipseState& state) const override;
};

/// The create or the modify command for the ellipse that fills `box`; null when it cannot be made.
ComPtr<IDataChangeCommand> MakeEllipseCmd(const ClassInfo& commandClass, const VARIANT& id, const VARIANT& page,
                                          const Box& box);

} // namespace vexal
