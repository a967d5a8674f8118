/*
 * Keeps the enabled flags of dependent format properties in step with the properties that govern
 * them. A change enters through FollowFormatChange, which handles NoBorder and NoFill itself and
 * passes other types on to FollowFillColour. RestoreFormatDependencies replays the two switches
 * over a whole set, while UpgradeOldCalloutBody stands apart and rewrites line weight and pattern.
 */
#include "framework/model/format_dependencies.h"

#include "platform/com/com_ptr.h"

namespace vexal {
namespace {

constexpr FormatPropertyType kFillProperties[] = {FormatProperty_NoTransparency};

void Enable(FormatProperties& format, std::span<const FormatPropertyType> types, bool enabled)
{
    for (const FormatPropertyType type : types)
        SetFormatPropertyEnabled(format, type, ToVariantBool(enabled));
}

bool IsOn(FormatProperty& property)
{
    // A value that yields no number counts as off.
    return NumberIn(ValueOf(property)).value_or(0) != 0;
}

} // namespace

void FollowFormatChange(FormatProperties& format, FormatProperty& changed,
                        std::span<const FormatPropertyType> borderProperties)
{
    switch (GetValue(changed, &FormatProperty::GetType)) {
    case FormatProperty_NoBorder: Enable(format, borderProperties, !IsOn(changed)); break;
    case FormatProperty_NoFill: Enable(format, kFillProperties, !IsOn(changed)); break;
    default: FollowFillColour(format, changed);
    }
}

void FollowFillColour(FormatProperties& format, FormatProperty& changed)
{
    // This only ever enables: a disabled FillColor leaves NoTransparency as it is.
    if (GetValue(changed, &FormatProperty::GetType) == FormatProperty_FillColor
        && GetValue(changed, &FormatProperty::GetEnabled) == VARIANT_TRUE)
        Enable(format, kFillProperties, true);
}

void RestoreFormatDependencies(FormatProperties& format)
{
    // A switch that the set lacks is passed over, so its dependents keep the flags they have.
    for (const FormatPropertyType type : {FormatProperty_NoFill, FormatProperty_NoBorder})
        if (FormatProperty* property = FindProperty(format, type))
            FollowFormatChange(format, *property);
}

void UpgradeOldCalloutBody(FormatProperties& format)
{
    if (FormatProperty* weight = FindProperty(format, FormatProperty_LineWeight))
        weight->SetModifierType(FormatModifier_None);

    if (!FindProperty(format, FormatProperty_LinePattern))
        format.SetProperty(FormatProperty_LinePattern, Variant(0), VARIANT_TRUE);
    // Looked up afresh, so that a pattern added just above gets the same modifier as one that was
    // already there.
    if (FormatProperty* pattern = FindProperty(format, FormatProperty_LinePattern)) {
        pattern->SetModifierType(FormatModifier_Replace);
        pattern->SetModifierValue(Variant(0));
    }
}

} // namespace vexal
