#include "framework/commands/format_property_change_cmd.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"

namespace vexal {

bool CFormatPropertyChangeCmd::ReadParams(const Params& params)
{
    if (!ReadAddress(params) || !params.Text(Cmd_Param_Page))
        return false;
    // Of several, the one with the highest id.
    std::optional<PropertyState> state;
    for (const FormatPropertyType type : kFormatPropertyTypes) {
        if (params.Find(type)) {
            type_ = type;
            state = FromChangeText(params.Text(type).value_or(u""));
        }
    }
    wanted_ = state.value_or(wanted_);
    return state.has_value();
}

bool CFormatPropertyChangeCmd::Apply(const CommandContext& context)
{
    const auto model = context.FindMarkup(address_);
    if (!model || !FindProperty(FormatOf(*model), type_))
        return false;
    before_ = FormatOf(*model).Clone();
    textBefore_ = TextSnapshot::Of(*model);
    {
        const HiddenView hidden(context, *model);
        Give(*model, wanted_);
    }
    RedisplaySelection(context.GetContextHostObject());
    return true;
}

void CFormatPropertyChangeCmd::Revert(const CommandContext& context)
{
    const auto model = context.FindMarkup(address_);
    if (!model)
        return;
    {
        const HiddenView hidden(context, *model);
        GiveBack(*model);
        FormatOf(*model).Adopt(*before_);
    }
    RedisplaySelection(context.GetContextHostObject());
}

void CFormatPropertyChangeCmd::GiveBack(IDrawObject2D& model) const
{
    PropertyState state = StateOf(*FindProperty(*before_, type_));
    if (!textBefore_)
        return Give(model, state);

    // A size without a value changes no phrase, and has a callout fit itself to the phrases as they were.
    if (type_ == FormatProperty_Fontsize)
        state.value = {};
    textBefore_->RestorePhrases(model);
    Give(model, state);
    textBefore_->RestorePhrases(model);
    textBefore_->RestoreBox(model);
}

void CFormatPropertyChangeCmd::Give(IDrawObject2D& model, const PropertyState& state) const
{
    FormatProperty* property = FindProperty(FormatOf(model), type_);
    if (!property)
        return;
    property->SetValue(state.value);
    property->SetEnabled(state.enabled);
    property->SetModifierType(state.modifierType);
    property->SetModifierValue(state.modifier);
    VARIANT_BOOL handled = VARIANT_FALSE;
    model.FormatPropertyChanged(Variant::ByRef<FormatProperty>(property), &handled);
}

} // namespace vexal
