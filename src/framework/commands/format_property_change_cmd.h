#pragma once

#include "framework/commands/command_impl.h"
#include "framework/commands/text_snapshot.h"
#include "framework/format/change_text.h"
#include "framework/format/format_properties.h"

#include <map>

namespace vexal {

/// Changes one format property that a markup's set holds, and lets the markup follow.
class CFormatPropertyChangeCmd : public GeomCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::FormatPropertyChangeCmd;

    CFormatPropertyChangeCmd() : GeomCommandImpl(Cmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    bool Apply(const CommandContext& context) override;
    void Revert(const CommandContext& context) override;
    bool Reapply(const CommandContext& context) override;

    /// Gives the wanted state, and then the text and callout that an earlier Apply `made`, if any.
    bool Change(const CommandContext& context, const std::optional<TextSnapshot>& made);

    void GiveBack(IDrawObject2D& model) const;
    void Give(IDrawObject2D& model, const PropertyState& state) const;

    FormatPropertyType type_ = FormatProperty_None;
    PropertyState wanted_;
    /// Every property in effect, since a change also enables and disables others. No copy of the set would do:
    /// a part's properties are mostly its callout's, which a delete and its undo make anew.
    std::map<FormatPropertyType, PropertyState> before_;
    std::optional<TextSnapshot> textBefore_;
    std::optional<TextSnapshot> textAfter_;
    /// A text is not refitted during an edit, so the Redo of a change made in one must not refit it either.
    bool keepsTextBox_ = false;
};

} // namespace vexal
