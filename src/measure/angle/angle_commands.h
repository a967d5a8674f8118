#pragma once

#include "framework/commands/create_command_impl.h"
#include "framework/commands/modify_command_impl.h"
#include "interfaces/angle.h"
#include "interfaces/dimension.h"

namespace vexal {

/// Lets a command take an operator record. All of it but the geometry becomes the usual parameters.
template <class Command>
class MeasureAngleOperatorImpl2D : public Command, public IMeasureAngleOperator2D
{
public:
    using Interfaces = InterfaceList<IDataChangeCommand, ICommandOutcome, ICommandRefusal, IMeasureAngleOperator2D>;

    HRESULT SetOperatorData(const MeasureAngleOperatorData& data) override
    {
        return Guarded([&] {
            angle_ = data.angle;
            RETURN_IF_FAILED(this->put_Param(Cmd_Param_ID, Variant(data.id)));
            RETURN_IF_FAILED(this->put_Param(Cmd_Param_OverlayLevel, Variant(data.overlayLevel)));
            RETURN_IF_FAILED(this->put_Param(Cmd_Param_Page, Variant(data.pageDescriptor)));
            return this->put_Param(Cmd_Param_View, Variant(data.recordText));
        });
    }

protected:
    using Command::Command;

    std::optional<AngleData> angle_;
};

class CreateMeasureAngleCmd2D : public MeasureAngleOperatorImpl2D<CreateCommandImpl>
{
public:
    static constexpr const ClassInfo& kClass = classes::CreateMeasureAngleCmd2D;

    CreateMeasureAngleCmd2D() : MeasureAngleOperatorImpl2D(Cmd_Param_Page) {}

    /// The page that Execute read, not the parameter as it may have been set since.
    HRESULT get_AffectedPages(VARIANT* pages) override;

private:
    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override { return classes::Angle2D; }
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;
    void OnPlaced(const CommandContext& context, IDrawObject2D3& model) override;
    void OnRemoving(const CommandContext& context, IDrawObject2D3& model) override;

    /// Who had written the angle's record texts when its creation was undone, for the redo to give back.
    std::optional<TextOwners> textOwners_;
};

class ModifyMeasureAngleCmd2D : public MeasureAngleOperatorImpl2D<ModifyCommandImpl<IDrawObject2D, AngleData>>
{
public:
    static constexpr const ClassInfo& kClass = classes::ModifyMeasureAngleCmd2D;

    ModifyMeasureAngleCmd2D() : MeasureAngleOperatorImpl2D(Cmd_Param_Page, HiddenView::Then::ShowIt) {}

    HRESULT get_AffectedPages(VARIANT*) override { return E_NOTIMPL; }

private:
    bool ReadParams(const Params& params) override;
    AngleData StateOf(IDrawObject2D& model) const override;
    void Assign(IDrawObject2D& model, const AngleData& angle) const override;
};

/// A new command of one of these two classes; null when it cannot be made.
ComPtr<IDataChangeCommand> MakeAngleCmd(const ClassInfo& commandClass, const MeasureAngleOperatorData& data);

} // namespace vexal
