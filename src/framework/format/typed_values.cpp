/*
 * Turns the loosely typed values of a format property set into typed answers: numbers, flags,
 * colour channels, a font face, an alignment and arrow styles. Value does the lookup and leaves an
 * unset property empty; Number, Flag and Rgba build on it and decide what stands in when no number
 * can be read. GetArrowStyles is a getter that may also write to the set.
 */
#include "framework/format/format_properties_imp.h"
#include "platform/viewer/text_phrase.h"

#include <algorithm>

namespace vexal {
namespace {

// Red sits in the top byte and alpha in the lowest, so 0x11223344 gives 0x11, 0x22, 0x33 and 0x44.
// All four pointers are checked first, so a failing call writes none of them.
HRESULT ReturnChannels(ULONG rgba, ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha)
{
    if (!red || !green || !blue || !alpha)
        return E_POINTER;
    *red = rgba >> 24;
    *green = rgba >> 16 & 0xFF;
    *blue = rgba >> 8 & 0xFF;
    *alpha = rgba & 0xFF;
    return S_OK;
}

bool IsArrowStyle(LONG style)
{
    return style >= 0 && style <= 7 && style != 2 && style != 3;
}

} // namespace

Variant ObjectFormatPropertiesImp::FallbackValue(FormatPropertyType type)
{
    switch (type) {
    case FormatProperty_Fontface: return u"Arial";
    case FormatProperty_Fontsize: return 12;
    case FormatProperty_Bold:
    case FormatProperty_Italic:
    case FormatProperty_Underline:
    case FormatProperty_NoBorder: return Variant::Bool(false);
    case FormatProperty_NoFill:
    case FormatProperty_NoTransparency: return Variant::Bool(true);
    case FormatProperty_TextAlignment:
    case FormatProperty_LinePattern:
    case FormatProperty_StartArrowStyle:
    case FormatProperty_EndArrowStyle: return 0;
    case FormatProperty_TextColor:
    case FormatProperty_LineColor:
    case FormatProperty_FillColor: return kBlack;
    case FormatProperty_LineWeight: return 0.0;
    default: return {};
    }
}

Variant ObjectFormatPropertiesImp::Value(FormatPropertyType type)
{
    FormatProperty* property = FindProperty(*this, type);
    return property ? ValueOf(*property) : Variant();
}

// The closing 0 is for a type whose fallback holds no number either.
double ObjectFormatPropertiesImp::Number(FormatPropertyType type)
{
    const auto number = NumberIn(Value(type));
    return number ? *number : NumberIn(FallbackValue(type)).value_or(0);
}

// Any number but 0 counts as true, so 1 and VARIANT_TRUE, which is -1, read alike.
VARIANT_BOOL ObjectFormatPropertiesImp::Flag(FormatPropertyType type)
{
    return ToVariantBool(Number(type) != 0);
}

ULONG ObjectFormatPropertiesImp::Rgba(FormatPropertyType type, ULONG fallback)
{
    // The caller supplies the fallback here; FallbackValue is not asked. Positive numbers are
    // capped before the cast, because converting a double beyond the range of ULONG is undefined.
    // A negative one goes through a signed integer and keeps its bits: -1 becomes 0xFFFFFFFF,
    // which is 255 in each channel.
    const auto number = NumberIn(Value(type));
    if (!number)
        return fallback;
    // A colour may be held signed or unsigned.
    return *number > 0 ? static_cast<ULONG>(std::min<double>(*number, UINT32_MAX))
                       : static_cast<ULONG>(SaturatedInteger(*number));
}

HRESULT ObjectFormatPropertiesImp::GetFontface(BSTR* face)
{
    const Variant value = Value(FormatProperty_Fontface);
    // The chosen Variant is a temporary that lives until the whole statement ends, so its string
    // is still valid while ReturnText runs.
    return ReturnText(TextOf((value.vt == VT_BSTR ? value : FallbackValue(FormatProperty_Fontface)).bstrVal), face);
}

HRESULT ObjectFormatPropertiesImp::GetTextAlignment(LONG* column, LONG* row)
{
    if (!NumberIn(Value(FormatProperty_TextAlignment)))
        return E_FAIL;
    // Cells 0 to 8 number a 3 by 3 grid row by row, and both results run from -1 to 1. Cell 5
    // gives column 5 % 3 - 1 = 1 and row 5 / 3 - 1 = 0. A number outside the grid succeeds but
    // leaves both outputs as they were.
    const LONG cell = Integer(FormatProperty_TextAlignment);
    if (cell < 0 || cell > 8)
        return S_OK;
    RETURN_IF_FAILED(Return(cell % 3 - 1, column));
    return Return(cell / 3 - 1, row);
}

HRESULT ObjectFormatPropertiesImp::GetTextColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha)
{
    return ReturnChannels(Rgba(FormatProperty_TextColor, kBlack), red, green, blue, alpha);
}

HRESULT ObjectFormatPropertiesImp::GetLineColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha)
{
    return ReturnChannels(Rgba(FormatProperty_LineColor, kBlack), red, green, blue, alpha);
}

HRESULT ObjectFormatPropertiesImp::GetFillColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha)
{
    // Without a number for the fill all four channels are 0, alpha included, and not the kBlack of
    // FallbackValue.
    return ReturnChannels(Rgba(FormatProperty_FillColor, 0), red, green, blue, alpha);
}

HRESULT ObjectFormatPropertiesImp::GetArrowStyles(LONG* start, LONG* end)
{
    if (!start || !end)
        return E_POINTER;
    FormatProperty* startArrow = FindProperty(*this, FormatProperty_StartArrowStyle);
    const bool isUnsigned = Value(FormatProperty_StartArrowStyle).vt == VT_UI4;
    // Written styles keep the start style's variant type, VT_UI4 or signed.
    const auto ofItsType = [&](LONG style) { return isUnsigned ? Variant(static_cast<ULONG>(style)) : Variant(style); };
    *start = Integer(FormatProperty_StartArrowStyle);
    // This must come before the end style is filled in, which copies *start: a held 3 is first
    // reset to 0, and a missing end style then gets 0 too.
    if (startArrow && !IsArrowStyle(*start)) {
        startArrow->SetValue(ofItsType(0));
        *start = 0;
    }

    if (!FindProperty(*this, FormatProperty_EndArrowStyle)) {
        const VARIANT_BOOL enabled = startArrow ? GetValue(*startArrow, &FormatProperty::GetEnabled) : VARIANT_FALSE;
        (base_ ? base_ : this)->SetProperty(FormatProperty_EndArrowStyle, ofItsType(*start), enabled);
    }
    *end = Integer(FormatProperty_EndArrowStyle);
    return S_OK;
}

HRESULT ObjectFormatPropertiesImp::ApplyToPhrase(ITextPhrase* phrase)
{
    if (!phrase)
        return E_FAIL;
    phrase->put_Fontface(GetText(*this, &FormatProperties::GetFontface));
    phrase->put_Height(Integer(FormatProperty_Fontsize));
    phrase->put_Bold(Flag(FormatProperty_Bold) != VARIANT_FALSE);
    phrase->put_Italic(Flag(FormatProperty_Italic) != VARIANT_FALSE);
    phrase->put_Underline(Flag(FormatProperty_Underline) != VARIANT_FALSE);
    phrase->put_Color(Rgba(FormatProperty_TextColor, kBlack));
    return S_OK;
}

} // namespace vexal
