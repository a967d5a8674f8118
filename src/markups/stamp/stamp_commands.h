/*
 * Declares the commands that create a stamp and change its placement, each a small set of
 * overrides on a shared base. The create command keeps what ReadParams found in its members until
 * Build and OnPlaced use it, while the modify command handles a whole Placement as its state.
 */
#pragma once

#include "framework/commands/create_command_impl.h"
#include "framework/commands/modify_command_impl.h"
#include "markups/stamp/object_property.h"
#include "markups/stamp/placement.h"

namespace vexal {

/// A stamp whose resource is missing is made all the same: it is listed and saved, but draws nothing.
class CCreateCustomStampCmd : public CreateCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CreateCustomStampCmd;

    CCreateCustomStampCmd() : CreateCommandImpl(CustomStampCmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override { return classes::CustomStamp; }
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;
    void OnPlaced(const CommandContext& context, IDrawObject2D3& model) override;

    String MakeStampLabel(const CommandContext& context) const;

    Placement placement_;
    // Stays 1 when the parameter is absent, which leaves the symbol's units unscaled.
    double paperConversion_ = 1;
    double originalAngle_ = 0;
    String stampId_;
    // Without a value when no name was given, which is not the same as an empty name: the label
    // then starts with a default text.
    std::optional<String> name_;
    std::vector<QMXProperty> properties_;
    VARIANT_BOOL isCompareStamp_ = VARIANT_FALSE;
};

// StateOf and Assign are a pair: what one reads from a stamp the other can write back.
class CModifyCustomStampCmd : public ModifyCommandImpl<ICustomStamp2, Placement>
{
public:
    static constexpr const ClassInfo& kClass = classes::ModifyCustomStampCmd;

    CModifyCustomStampCmd() : ModifyCommandImpl(CustomStampCmd_Param_Page, HiddenView::Then::ShowIt) {}

private:
    bool ReadParams(const Params& params) override;
    // This state includes the stamp's rotation centre, which the command's own parameters do not
    // carry.
    Placement StateOf(ICustomStamp2& model) const override { return PlacementOf(model); }
    void Assign(ICustomStamp2& model, const Placement& placement) const override;
};

/// Null when it cannot be made.
ComPtr<IDataChangeCommand> MakeModifyCustomStampCmd(const VARIANT& id, const VARIANT& page, const Placement& placement);

} // namespace vexal
