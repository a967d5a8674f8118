#pragma once

#include "callouts/tag/tag_figure.h"
#include "framework/commands/create_command_impl.h"
#include "framework/commands/modify_command_impl.h"

namespace vexal {

/// A tag is only ever a part, so it gets neither label nor record.
class CCreateTagCmd : public CreateCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::CreateTagCmd;

    CCreateTagCmd() : CreateCommandImpl(Cmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    const ClassInfo& ModelClass() const override { return classes::Tag; }
    bool Build(const CommandContext& context, IDrawObject2D3& model) override;

    TagFigure figure_;
};

class CModifyTagCmd : public ModifyCommandImpl<ITag, TagFigure>
{
public:
    static constexpr const ClassInfo& kClass = classes::ModifyTagCmd;

    CModifyTagCmd() : ModifyCommandImpl(Cmd_Param_Page, HiddenView::Then::ShowItsCallout) {}

private:
    bool ReadParams(const Params& params) override;
    TagFigure StateOf(ITag& model) const override { return FigureOf(model); }
    void Assign(ITag& model, const TagFigure& figure) const override;
};

/// Sets size, centre and type.
void GiveFigure(ITagModify& tag, const TagFigure& figure);

/// The command that gives the tag `id` (VT_I4) on `page` (VT_BSTR) that figure; null when it cannot be made.
ComPtr<IDataChangeCommand> MakeModifyTagCmd(const VARIANT& id, const VARIANT& page, const TagFigure& figure);

} // namespace vexal
