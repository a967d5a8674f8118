/*
 * Carries format properties in and out of commands as change texts, one parameter for each kind,
 * with the property type as the parameter id. Reading and copying both end in TakeChangeText,
 * which parses a text and applies it through the target's public operations. Writing asks each
 * property for its own text.
 */
#include "framework/format/format_properties_imp.h"
#include "platform/viewer/commands.h"

namespace vexal {
namespace {

/// Does nothing for a malformed text.
void TakeChangeText(FormatProperties& format, FormatPropertyType type, StringView text)
{
    const auto state = FromChangeText(text);
    if (!state)
        return;
    // SetProperty carries no modifier, so the property is fetched afterwards to receive it. When
    // the set rests on a base, that fetch refreshes an own property from the base, and of the text
    // just the modifier remains.
    format.SetProperty(type, state->value, state->enabled);
    if (FormatProperty* property = FindProperty(format, type)) {
        property->SetModifierType(state->modifierType);
        property->SetModifierValue(state->modifier);
    }
}

} // namespace

HRESULT ObjectFormatPropertiesImp::ParseChangeText(StringView text, VARIANT* value, FormatModifierType* modifierType,
                                                   VARIANT* modifier, VARIANT_BOOL* enabled)
{
    if (!value || !modifierType || !modifier || !enabled)
        return E_POINTER;
    // A malformed text leaves all four outputs untouched. On success Detach hands the contents to
    // the caller, who must clear them; what the VARIANTs held before is overwritten without being
    // released.
    auto state = FromChangeText(text);
    if (!state)
        return E_FAIL;
    *value = state->value.Detach();
    *modifierType = state->modifierType;
    *modifier = state->modifier.Detach();
    *enabled = state->enabled;
    return S_OK;
}

HRESULT ObjectFormatPropertiesImp::WriteChangeParam(FormatPropertyType type, FormatModifierType modifierType,
                                                    VARIANT modifier, IDataChangeCommand* command)
{
    if (!command)
        return E_POINTER;
    FormatProperty* own = Own(type);
    // Own looks at this set alone, so a kind that only the base has starts from FallbackValue.
    const auto changed = CreateFormatProperty(type, own ? ValueOf(*own) : FallbackValue(type));
    changed->SetModifierType(modifierType);
    changed->SetModifierValue(modifier);
    Bstr text;
    RETURN_IF_FAILED(changed->ToText(text.Out()));
    return command->put_Param(type, Variant(text.View()));
}

HRESULT ObjectFormatPropertiesImp::ReadChangeParams(IDataChangeCommand* command)
{
    if (!command)
        return E_POINTER;
    // A parameter that is absent or not a string leaves its property alone, so a command need
    // carry only what it changes.
    for (const FormatPropertyType type : kFormatPropertyTypes)
        if (Variant text; Succeeded(command->get_Param(type, &text)) && text.vt == VT_BSTR)
            TakeChangeText(*this, type, TextOf(text.bstrVal));
    return S_OK;
}

HRESULT ObjectFormatPropertiesImp::WriteChangeParams(IDataChangeCommand* command)
{
    if (!command)
        return E_POINTER;
    // A file may give a property any number, which as a parameter id would be the command's page or geometry.
    for (const Entry& entry : entries_)
        if (Bstr text; KindOf(entry.type) && Succeeded(entry.property->ToText(text.Out())))
            command->put_Param(entry.type, Variant(text.View()));
    return S_OK;
}

HRESULT ObjectFormatPropertiesImp::CopyTo(FormatProperties* target)
{
    if (!target)
        return E_POINTER;
    // Going through the text copies value, modifier and flag together. Kinds that only the target
    // has are kept.
    for (const Entry& entry : entries_)
        TakeChangeText(*target, entry.type, GetText(*entry.property, &FormatProperty::ToText));
    return S_OK;
}

} // namespace vexal
