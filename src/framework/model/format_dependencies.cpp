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
    if (GetValue(changed, &FormatProperty::GetType) == FormatProperty_FillColor
        && GetValue(changed, &FormatProperty::GetEnabled) == VARIANT_TRUE)
        Enable(format, kFillProperties, true);
}

void RestoreFormatDependencies(FormatProperties& format)
{
    for (const FormatPropertyType type : {FormatProperty_NoFill, FormatProperty_NoBorder})
        if (FormatProperty* property = FindProperty(format, type))
            FollowFormatChange(format, *property);
}

} // namespace vexal
