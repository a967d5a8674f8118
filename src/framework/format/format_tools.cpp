/*
 * Turns commands of the viewer's format tools into property values, and property values back into
 * the state of those tools. A command id is mapped to a kind of property, UiValue converts what
 * came with it into a variant of the type that kind uses, and SetValue stores that as the new base
 * value. UpdateUi then goes through all kinds and enables, ticks or fills in their tools.
 * Functions that dereference KindOf rely on their callers to pass a known kind.
 */
#include "framework/format/format_tools.h"

#include "framework/format/format_properties_imp.h"
#include "platform/com/com_ptr.h"
#include "platform/viewer/ui_manager.h"

#include <algorithm>

namespace vexal {
namespace {

constexpr int kFillRgbCommand = 41100;
constexpr int kFillAlphaCommand = 41101;
constexpr ULONG kAlpha = 0xFF;

/// The commands that come with a value. Each item of a list is a command too, with its own id as the value.
constexpr std::pair<int, FormatPropertyType> kValueCommands[] = {
    {kFontfaceCommand, FormatProperty_Fontface},
    {1502, FormatProperty_Fontsize},
    {1503, FormatProperty_Bold},
    {1504, FormatProperty_Italic},
    {1505, FormatProperty_Underline},
    {1506, FormatProperty_TextAlignment},
    {1507, FormatProperty_TextColor},
    {1508, FormatProperty_LineColor},
    {1509, FormatProperty_FillColor},
    {1511, FormatProperty_LinePattern},
    {1513, FormatProperty_NoFill},
    {1514, FormatProperty_NoBorder},
    {1515, FormatProperty_NoTransparency},
    {21020, FormatProperty_StartArrowStyle},
    {21040, FormatProperty_EndArrowStyle},
    {kFillRgbCommand, FormatProperty_FillColor},
    {kFillAlphaCommand, FormatProperty_FillColor},
};

const FormatListItem* FindItem(const PropertyKind& kind, std::intptr_t commandId)
{
    // Gives null for an id outside the list, and for every id when the kind has no items.
    const auto found = std::ranges::find(kind.items, commandId, &FormatListItem::commandId);
    return found == kind.items.end() ? nullptr : &*found;
}

void CheckItems(const PropertyKind& kind, int checkedId, UiItemTarget& target)
{
    // Visits all items, so ticking one also clears the rest. An id of 0 belongs to no item and
    // clears the whole list.
    for (const FormatListItem& item : kind.items)
        target.CheckItem(item.token, item.commandId == checkedId);
}

void CheckItemOfValue(const PropertyKind& kind, double value, UiItemTarget& target)
{
    // Compares doubles exactly, which works because the listed weights, such as 0.25 or 2.25, have
    // exact binary forms. A font size of 13 has no item, so the fallback 10146, the item for 10,
    // is ticked.
    const auto found = std::ranges::find(kind.items, value, &FormatListItem::value);
    CheckItems(kind, found == kind.items.end() ? kind.fallbackItemId : found->commandId, target);
}

/// The property's colour with the bits `taken` from `chosen`.
ULONG MergedColour(FormatProperty& property, ULONG taken, ULONG chosen)
{
    const Variant current = ValueOf(property);
    // A signed colour keeps its bits when it becomes unsigned. A value of another type counts as
    // opaque black.
    const ULONG kept = current.vt == VT_UI4 ? current.ulVal : current.vt == VT_I4 ? current.lVal : kAlpha;
    // With 0x11223380 kept and 0xFF0000FF chosen, taking all but alpha gives 0xFF000080. Taking
    // only alpha from a chosen 0x40 gives 0x11223340.
    return (chosen & taken) | (kept & ~taken);
}

/// The new base value for a tool's `value`; empty when it gives none.
Variant UiValue(FormatProperty& property, FormatPropertyType type, ULONG fillChannels, std::intptr_t value)
{
    // For a list item `value` is the command id, so it is looked up as one: 10149 leads to the
    // item for size 14.
    const FormatListItem* item = FindItem(*KindOf(type), value);
    // Casts to LONG so that sizes, patterns and arrows are stored as VT_I4, the type by which
    // ShowValue picks their list.
    const auto chosenOr = [&](LONG fallback) { return item ? static_cast<LONG>(item->value) : fallback; };
    switch (type) {
    // A null name gives an empty variant, upon which ApplyUiValue leaves the font as it is.
    case FormatProperty_Fontface:
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the viewer passes the name in its lparam
        return value != 0 ? Variant(reinterpret_cast<const char16_t*>(value)) : Variant();
    case FormatProperty_Fontsize: return chosenOr(12);
    case FormatProperty_TextAlignment: return static_cast<LONG>(value);
    // Text and line colours keep the alpha they have; the alpha byte of the chosen colour is
    // ignored.
    case FormatProperty_TextColor:
    case FormatProperty_LineColor: return MergedColour(property, ~kAlpha, static_cast<ULONG>(value));
    case FormatProperty_FillColor: return MergedColour(property, fillChannels, static_cast<ULONG>(value));
    case FormatProperty_LineWeight: return item ? item->value : 0.0;
    case FormatProperty_LinePattern: return chosenOr(1);
    case FormatProperty_StartArrowStyle:
    case FormatProperty_EndArrowStyle: return chosenOr(0);
    default: return Variant::Bool(value != 0);
    }
}

void ShowValue(FormatPropertyType type, const CommandToken& tool, const Variant& value, UiItemTarget& target)
{
    const PropertyKind& kind = *KindOf(type);
    if (value.vt == VT_BOOL) {
        // The tool takes a number, 1 or 0, in place of VARIANT_TRUE, which is -1.
        const LONG pressed = value.boolVal == VARIANT_TRUE ? 1 : 0;
        // The viewer's buttons for these two only repaint on a change.
        if (type == FormatProperty_Bold || type == FormatProperty_NoBorder)
            target.SetItemValue(tool, Variant(1 - pressed));
        // Has to come last, since for two kinds the opposite state has just been sent.
        target.SetItemValue(tool, Variant(pressed));
    } else if (value.vt == VT_R8) {
        CheckItemOfValue(*KindOf(FormatProperty_LineWeight), value.dblVal, target);
    } else if (value.vt == VT_I4 && !kind.items.empty() && type != FormatProperty_LineWeight) {
        CheckItemOfValue(kind, value.lVal, target);
    } else if (value.vt != VT_EMPTY) {
        // Text matches no numeric item, so the ticks are cleared before the tool shows the text
        // itself.
        if (value.vt == VT_BSTR)
            CheckItems(kind, 0, target);
        target.SetItemValue(tool, value);
    }
}

} // namespace

FormatPropertyType PropertyOfUiCommand(int commandId)
{
    // Several ids may lead to one property: 1509, 41100 and 41101 all mean the fill colour.
    for (const auto& [id, type] : kValueCommands)
        if (id == commandId)
            return type;
    // An id that is no value command may be an item of a list. Line weight is reached only this
    // way, as it has no entry in kValueCommands. The first match wins, so ids must not repeat
    // between lists.
    for (const FormatPropertyType type : kFormatPropertyTypes)
        if (FindItem(*KindOf(type), commandId))
            return type;
    return FormatProperty_None;
}

bool TakesUiValue(int commandId)
{
    return std::ranges::find(kValueCommands, commandId, &std::pair<int, FormatPropertyType>::first)
           != std::end(kValueCommands);
}

HRESULT ObjectFormatPropertiesImp::OnUiCommand(int, LONG wparam, std::intptr_t lparam, LONG, UiItemTarget& target)
{
    // The command id is in the low sixteen bits; 0x000105DD gives 0x05DD, which is 1501.
    const int commandId = wparam & 0xFFFF;
    const FormatPropertyType type = PropertyOfUiCommand(commandId);
    // A command that belongs to other tools is no error and changes nothing.
    if (type == FormatProperty_None)
        return S_OK;
    const bool isListItem = FindItem(*KindOf(type), commandId) != nullptr;
    // Done before the property is looked up, so the tick moves even if the set has no such
    // property.
    if (isListItem && (type == FormatProperty_LineWeight || type == FormatProperty_Fontsize))
        CheckItems(*KindOf(type), commandId, target);
    if (type == FormatProperty_FillColor)
        fillChannels_ = commandId == kFillAlphaCommand ? kAlpha : commandId == kFillRgbCommand ? ~kAlpha : ~0U;

    FormatProperty* property = FindProperty(*this, type);
    if (!property)
        return S_OK;
    target.FocusSheet();
    // An item brings its own id as the value, since its meaning is in the list; other commands
    // bring theirs in lparam.
    ApplyUiValue(*property, type, isListItem ? commandId : lparam);
    return UpdateUi(target);
}

bool ObjectFormatPropertiesImp::ApplyUiValue(FormatProperty& property, FormatPropertyType type, std::intptr_t value)
{
    // UiValue dereferences KindOf without a check, so unknown kinds must be turned away here.
    if (!KindOf(type))
        return false;
    if (const Variant chosen = UiValue(property, type, fillChannels_, value); chosen.vt != VT_EMPTY)
        property.SetValue(chosen);
    // True says that the kind is known, even when no value was chosen and the property stayed the
    // same.
    return true;
}

HRESULT ObjectFormatPropertiesImp::UpdateUi(UiItemTarget& target)
{
    bool anyEnabled = false;
    for (const FormatPropertyType type : kFormatPropertyTypes)
        anyEnabled |= UpdateUiItem(type, target);
    target.EnableItem(Notifications::Tokens::kFORMATTOOLS, anyEnabled);
    return S_OK;
}

bool ObjectFormatPropertiesImp::UpdateUiItem(FormatPropertyType type, UiItemTarget& target)
{
    return UpdateUiItemFor(type, nullptr, target);
}

bool ObjectFormatPropertiesImp::UpdateUiItemFor(FormatPropertyType type, FormatProperty* property, UiItemTarget& target)
{
    if (!KindOf(type))
        return false;
    const PropertyKind& kind = *KindOf(type);
    // A caller may pass the property to show; null, as from UpdateUiItem, means the one that this
    // set gives for the kind.
    if (!property)
        GetProperty(type, &property, false);
    const bool enabled = property && GetValue(*property, &FormatProperty::GetEnabled) == VARIANT_TRUE;

    target.EnableItem(kind.token, enabled);
    if (kind.listToken)
        target.EnableItem(*kind.listToken, enabled);
    // Without a property the tool and its list are already disabled above, and there is no value
    // to show.
    if (!property)
        return false;
    for (const FormatListItem& item : kind.items)
        target.EnableItem(item.token, enabled);
    // The property's own name goes first, as a loaded one may name another tool than its kind
    // does.
    ShowValue(type, property->GetName() ? *property->GetName() : kind.token, ValueOf(*property), target);
    return enabled;
}

} // namespace vexal
