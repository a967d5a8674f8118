/*
 * Creates a rectangle from parameters, or gives an existing one a new box, on top of two framework
 * bases. The creating command keeps what it reads in fields, and Build and OnPlaced depend on
 * them, so ReadParams has to succeed first. The modifying command deals in whole PivotedBox
 * states, which it takes from a model and gives back to one.
 */
#pragma once

#include "framework/box.h"
#include "framework/commands/create_command_impl.h"
#include "framework/commands/modify_command_impl.h"
#include "interfaces/rectangle.h"

namespace vexal {

class CCreateRectangleCmd : public CreateCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CreateRectangleCmd;

    CCreateRectangleCmd() : CreateCommandImpl(Cmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override { return classes::Rectangle2D; }
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;
    void OnPlaced(const CommandContext& context, IDrawObject2D3& model) override;

    // ReadParams sets these five when it succeeds; the initial values are not the defaults of
    // missing parameters, which stand in ReadParams.
    Box box_;
    String markupType_;
    int cloud_ = 0;
    VARIANT_BOOL rounded_ = VARIANT_FALSE;
    VARIANT_BOOL isMarkup_ = VARIANT_FALSE;
};

class CModifyRectangleCmd : public ModifyCommandImpl<IRectangle2D, PivotedBox>
{
public:
    static constexpr const ClassInfo& kClass = classes::ModifyRectangleCmd;

    CModifyRectangleCmd() : ModifyCommandImpl(Cmd_Param_Page, HiddenView::Then::ShowItsCallout) {}

private:
    bool ReadParams(const Params& params) override;
    // Must take in whatever Assign gives back, or a state put back on the model would differ from
    // the one taken.
    PivotedBox StateOf(IRectangle2D& model) const override { return PivotedBox::Of(model); }
    void Assign(IRectangle2D& model, const PivotedBox& state) const override;
};

/// Sets size, centre and rotation.
void GiveBox(IRectangle2DModify2& rectangle, const PivotedBox& state);

/// The command that gives the rectangle `id` (VT_I4) on `page` (VT_BSTR) that box; null when it cannot be made.
ComPtr<IDataChangeCommand> MakeModifyRectangleCmd(const VARIANT& id, const VARIANT& page, const Box& box);

} // namespace vexal
