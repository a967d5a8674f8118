/*
 * Exercises a set of format properties: how a value and its modifier give a result, what a base
 * set changes, how a change is written as text and read back, and how tool commands alter the set
 * and the menu. Most tests make a fresh set, fill it through Put and read it through the getters,
 * which answer with the resolved value and not with what was stored. Some look the property up
 * itself, to see whether the set still holds it or has gained it.
 */
#include "framework/format/format_properties.h"
#include "host/viewer/menu.h"
#include "platform/com/com_ptr.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

// SetProperty has to come first, as it puts the property into the set where FindProperty then
// finds it. The reference returned belongs to the set and must not outlive it.
FormatProperty& Put(FormatProperties& format, FormatPropertyType type, const Variant& value,
                    FormatModifierType modifierType = FormatModifier_None, const Variant& modifier = 0)
{
    format.SetProperty(type, value, VARIANT_TRUE);
    FormatProperty& property = *FindProperty(format, type);
    property.SetModifierType(modifierType);
    property.SetModifierValue(modifier);
    return property;
}

TEST(FormatModifiers, ApplyOnlyWhereTheirOperandFits)
{
    // Each operand works on a font size of 12: 12 * 1.5 is 18 and 12 - 2 is 10. A text operand is
    // passed over and leaves 12, even if it reads as a number, and 12 * 1e30 stops at the largest
    // LONG instead of overflowing.
    const struct
    {
        FormatModifierType type;
        Variant operand;
        LONG points;
    } cases[] = {
        {FormatModifier_Replace, 20, 20}, {FormatModifier_Replace, u"20", 12}, {FormatModifier_Scale, 1.5, 18},
        {FormatModifier_Add, -2, 10},     {FormatModifier_Add, u"2", 12},      {FormatModifier_Scale, 1e30, INT32_MAX},
    };
    for (const auto& [type, operand, points] : cases) {
        const auto format = CreateObjectFormatProperties();
        Put(*format, FormatProperty_Fontsize, 12, type, operand);
        EXPECT_EQ(GetValue(*format, &FormatProperties::GetFontsize), points) << type << " of type " << operand.vt;
    }
}

TEST(FormatSet, AValueOfTheWrongSortGivesTheDefault)
{
    const auto format = CreateObjectFormatProperties();
    // The face holds a number and the size a text, so their getters answer Arial and 12. The
    // colour is stored as a double, and 4278190335 is the 0xFF0000FF expected of it.
    Put(*format, FormatProperty_Fontface, 1234);
    Put(*format, FormatProperty_Fontsize, u"NOVALUE");
    Put(*format, FormatProperty_LineWeight, 2);
    Put(*format, FormatProperty_LineColor, 4278190335.0);
    EXPECT_EQ(GetValue(*format, &FormatProperties::GetLineColor), 0xFF0000FF);
    EXPECT_EQ(GetText(*format, &FormatProperties::GetFontface), u"Arial");
    EXPECT_EQ(GetValue(*format, &FormatProperties::GetFontsize), 12);
    EXPECT_EQ(GetValue(*format, &FormatProperties::GetLineWeight), 2.0);
}

TEST(FormatSet, OnABaseItKeepsOnlyItsModifiers)
{
    const auto base = CreateObjectFormatProperties();
    const auto part = CreateObjectFormatProperties();
    Put(*base, FormatProperty_LineWeight, 2.0);
    Put(*base, FormatProperty_Fontsize, 10);
    // The part's own 9.0 is dropped and its modifier works on the base's value: 2.0 * 1.5 is 3.0.
    // The 30 below has no modifier, so the base's 10 shows through.
    Put(*part, FormatProperty_LineWeight, 9.0, FormatModifier_Scale, 1.5);
    Put(*part, FormatProperty_Fontsize, 30);
    // The base has no bold for this modifier to work on, so the property leaves the part
    // altogether.
    Put(*part, FormatProperty_Bold, Variant::Bool(true), FormatModifier_Replace, Variant::Bool(true));
    part->SetBase(base.get());

    EXPECT_EQ(GetValue(*part, &FormatProperties::GetLineWeight), 3.0);
    EXPECT_EQ(GetValue(*part, &FormatProperties::GetFontsize), 10);
    EXPECT_EQ(FindProperty(*part, FormatProperty_Bold), nullptr);
}

TEST(FormatSet, AnOldStartArrowServesBothEnds)
{
    // Asking for the arrow styles changes the set: the missing end arrow takes the start's 6 and
    // is added as a property. A document saved after that holds one property more.
    const auto format = CreateObjectFormatProperties();
    Put(*format, FormatProperty_StartArrowStyle, 6);
    LONG start = 0;
    LONG end = 0;
    format->GetArrowStyles(&start, &end);
    EXPECT_EQ(end, 6);
    EXPECT_NE(FindProperty(*format, FormatProperty_EndArrowStyle), nullptr);
}

TEST(ChangeText, CarriesAnyFontFaceAndRefusesNonsense)
{
    EXPECT_EQ(ToChangeText({.value = ULONG{0xFF0000FF}}), u"19|4278190335|0|3|0|True|");
    EXPECT_EQ(ToChangeText({.value = u"100%"}), u"8|100%|0|3|0|True|");
    // The faces contain the separator itself and what looks like its escaped form, so a face must
    // survive both being split at bars and being unescaped.
    for (const StringView face : {u"A|B", u"%7C|%", u""})
        EXPECT_EQ(TextOf(FromChangeText(*ToChangeText({.value = face}))->value.bstrVal), face);
    for (const StringView text : {u"", u"19|", u"3|x|0|3|0|True|", u"9|1|0|3|0|True|", u"+-19|255|0|3|0|True|",
                                  u"-+3|1|0|3|0|True|", u" +-5|1.0|0|3|0|True|", u"x3|1|0|3|0|True|"})
        EXPECT_FALSE(FromChangeText(text)) << ToUtf8(text);
    // White space and then one sign may stand before the type number, so it is the second sign
    // that gets " +-5" refused above.
    for (const StringView text : {u"+3|1|0|3|0|True|", u" 3|1|0|3|0|True|", u"\t3|1|0|3|0|True|"})
        EXPECT_TRUE(FromChangeText(text)) << ToUtf8(text);
}

TEST(FormatTools, OnlyTheFillToolsChangeAlpha)
{
    const struct
    {
        int command;
        FormatPropertyType type;
        // Alpha is the lowest byte. Starting from 0x11223344 with 0xAABBCCDD picked, 1508 and
        // 41100 take the colour and keep alpha 44, 1509 takes both, and 41101 takes alpha DD
        // alone.
        ULONG colour;
    } cases[] = {
        {1508, FormatProperty_LineColor, 0xAABBCC44},
        {1509, FormatProperty_FillColor, 0xAABBCCDD},
        {41100, FormatProperty_FillColor, 0xAABBCC44},
        {41101, FormatProperty_FillColor, 0x112233DD},
    };
    for (const auto& [command, type, colour] : cases) {
        host::Menu menu;
        const auto format = CreateObjectFormatProperties();
        FormatProperty& property = Put(*format, type, ULONG{0x11223344});
        format->OnUiCommand(0, command, 0xAABBCCDD, 0, menu);
        EXPECT_EQ(ValueOf(property).ulVal, colour) << command;
    }
}

TEST(FormatTools, ShowWhatTheSetOffers)
{
    host::Menu menu;
    const auto format = CreateObjectFormatProperties();
    Put(*format, FormatProperty_LinePattern, 1);
    const PropertyKind& patterns = *KindOf(FormatProperty_LinePattern);
    format->OnUiCommand(0, 1511, patterns.items[2].commandId, 0, menu);

    EXPECT_EQ(GetValue(*format, &FormatProperties::GetLinePattern), patterns.items[2].value);
    // The menu is keyed by the address of each token, so the items must be taken by reference; a
    // copy would have another address. A missing item makes at() throw and fails the test too.
    for (const FormatListItem& item : patterns.items)
        EXPECT_EQ(menu.Items().at(&item.token).checked, &item == &patterns.items[2]);
    EXPECT_TRUE(menu.IsItemEnabled(patterns.token));
    // Bold was not put into the set, so its tool is off, while the line pattern's is on.
    EXPECT_FALSE(menu.IsItemEnabled(KindOf(FormatProperty_Bold)->token));
}

} // namespace

} // namespace vexal
