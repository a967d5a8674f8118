#include "framework/commands/format_property_change_cmd.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"

namespace vexal {
namespace {

std::map<FormatPropertyType, PropertyState> StatesOf(FormatProperties& format)
{
    std::map<FormatPropertyType, PropertyState> states;
    for (const FormatPropertyType type : kFormatPropertyTypes)
        if (FormatProperty* property = FindProperty(format, type))
            states[type] = StateOf(*property);
    return states;
}

/// While its text is being edited, a set shows the size, colour and bold of the characters under the caret. The edit
/// gives the set back as it found it when it ends, and its own step brings the new ones.
constexpr FormatPropertyType kShownByAnEdit[] = {FormatProperty_Fontsize, FormatProperty_TextColor,
                                                 FormatProperty_Bold};

/// Answers the property; null when the set has none of that kind.
FormatProperty* SetState(FormatProperties& format, FormatPropertyType type, const PropertyState& state)
{
    FormatProperty* property = FindProperty(format, type);
    if (property) {
        property->SetValue(state.value);
        property->SetEnabled(state.enabled);
        property->SetModifierType(state.modifierType);
        property->SetModifierValue(state.modifier);
    }
    return property;
}

} // namespace

bool CFormatPropertyChangeCmd::ReadParams(const Params& params)
{
    if (!ReadAddress(params) || !params.RequireText(Cmd_Param_Page))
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
    return Change(context, std::nullopt);
}

/// The refit that the change made, given back: a refit measures the text at the zoom of the moment.
bool CFormatPropertyChangeCmd::Reapply(const CommandContext& context)
{
    const std::optional<TextSnapshot> made = textAfter_;
    return Change(context, made);
}

bool CFormatPropertyChangeCmd::Change(const CommandContext& context, const std::optional<TextSnapshot>& made)
{
    const auto model = FindAddressed(context);
    if (!model)
        return false;
    if (!FindProperty(FormatOf(*model), type_))
        return Refuse(CommandCause_UnfitValue, type_,
                      u"a format property that the markup holds, which keeps only those that it was created with");
    before_ = StatesOf(FormatOf(*model));
    textBefore_ = TextSnapshot::Of(*model);
    keepsTextBox_ = textBefore_ && (keepsTextBox_ || textBefore_->WasTakenInEdit());
    // So an Undo must not give back what an edit showed, or it would undo a part of the edit's step.
    if (textBefore_ && textBefore_->WasTakenInEdit())
        for (const FormatPropertyType type : kShownByAnEdit)
            if (type != type_)
                before_.erase(type);
    {
        const HiddenView hidden(context, *model, HiddenView::Then::ShowItsCallout);
        Give(*model, wanted_);
        if (keepsTextBox_)
            textBefore_->RestoreBox(*model);
        if (made) {
            made->RestorePhrases(*model);
            made->RestoreBox(*model);
            made->RestoreCalloutShape(*model);
        }
        textAfter_ = TextSnapshot::Of(*model);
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
        const HiddenView hidden(context, *model, HiddenView::Then::ShowItsCallout);
        GiveBack(*model);
        for (const auto& [type, state] : before_)
            SetState(FormatOf(*model), type, state);
    }
    RedisplaySelection(context.GetContextHostObject());
}

void CFormatPropertyChangeCmd::GiveBack(IDrawObject2D& model) const
{
    const PropertyState& state = before_.at(type_);
    if (!textBefore_)
        return Give(model, state);

    // A size lives in the phrases alone. Given back as a change, it would fit a callout anew to its text and lose a
    // body that the reviewer had sized.
    textBefore_->RestorePhrases(model);
    if (type_ != FormatProperty_Fontsize)
        Give(model, state);
    textBefore_->RestorePhrases(model);
    textBefore_->RestoreBox(model);
    textBefore_->RestoreCalloutShape(model);
}

void CFormatPropertyChangeCmd::Give(IDrawObject2D& model, const PropertyState& state) const
{
    VARIANT_BOOL handled = VARIANT_FALSE;
    if (FormatProperty* property = SetState(FormatOf(model), type_, state))
        model.FormatPropertyChanged(Variant::ByRef<FormatProperty>(property), &handled);
}

} // namespace vexal
