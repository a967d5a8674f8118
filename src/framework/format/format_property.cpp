/*
 * Keeps one setting as a base value, a modifier type and an operand, and works out the value in
 * effect whenever GetValue asks for it. The result is not stored, so the base value can still be
 * read and saved unchanged. A loader starts from an empty property and feeds it attributes one by
 * one through ReadAttribute; Serialize writes the same attributes. The table kValueAttributes
 * links the type of a value to its attribute names in both directions, and a value whose type is
 * not in it can be neither saved nor turned into change text.
 */
#include "framework/format/format_property.h"

#include "framework/format/change_text.h"
#include "framework/format/value_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexal {
namespace {

using namespace Notifications::Tokens;

/// The attributes that carry a value of one type, and a modifier of that type.
struct ValueAttribute
{
    VARTYPE type;
    StringView value;
    StringView modifier;
};

// The attribute name alone tells a reader the type, so a type needs its own pair of names here, as
// well as a case in AttributeText and AttributeValue if the default does not suit it.
constexpr ValueAttribute kValueAttributes[] = {
    {VT_I4, u"IntValue", u"ModifierIntVal"},   {VT_UI4, u"UIntValue", u"ModifierUIntVal"},
    {VT_R8, u"DblValue", u"ModifierDblVal"},   {VT_BOOL, u"BoolValue", u"ModifierBoolVal"},
    {VT_BSTR, u"StrValue", u"ModifierStrVal"},
};

const ValueAttribute* AttributeFor(const VARIANT& value)
{
    // The result points into the static table and stays valid; null marks a type that has no
    // attribute, such as VT_EMPTY or VT_UI8.
    const auto* found = std::ranges::find(kValueAttributes, value.vt, &ValueAttribute::type);
    return found == std::end(kValueAttributes) ? nullptr : found;
}

/// Colours are saved as signed numbers.
String AttributeText(const VARIANT& value)
{
    // The default reads lVal, which is right only for VT_I4. Serialize therefore checks the type
    // with AttributeFor before it calls this.
    switch (value.vt) {
    case VT_BSTR: return String(TextOf(value.bstrVal));
    case VT_BOOL: return String(BoolToText(value.boolVal));
    case VT_R8: return DoubleToText(value.dblVal);
    case VT_UI4: return ToString(static_cast<LONG>(value.ulVal));
    default: return ToString(value.lVal);
    }
}

Variant AttributeValue(StringView text, VARTYPE type)
{
    switch (type) {
    case VT_BSTR: return text;
    case VT_BOOL: return Variant::Bool(ParseBoolText(text));
    case VT_R8: return ParseDoubleText(text);
    // Undoes the signed form used for saving: the text -16776961 becomes 0xFF0000FF again.
    case VT_UI4: return static_cast<ULONG>(ParseIntText(text));
    default: return ParseIntText(text);
    }
}

/// Old files have other names for two of the tools.
const CommandToken* TokenNamed(StringView text)
{
    // Current names are tried first, and the old ones only when that finds nothing. The old
    // arrowhead name stands for the start arrow. Any other unknown name gives null.
    if (const CommandToken* token = TokenMap::findCommandToken(text))
        return token;
    return text == u"LINESTYLE" ? &kLINEPATTERN : text == u"ARROWHEADSTYLE" ? &kARROW_START : nullptr;
}

/// A modifier that does not fit its base value leaves that as it is.
Variant Modified(const Variant& base, FormatModifierType how, const Variant& operand)
{
    if (how == FormatModifier_Replace) {
        // Signed and unsigned integers may replace each other, with the bits kept, because a
        // colour can arrive as either. The result takes the type of the base value, so an operand
        // of -1 over an unsigned base gives 0xFFFFFFFF.
        if (base.vt == VT_I4 && operand.vt == VT_UI4)
            return static_cast<LONG>(operand.ulVal);
        if (base.vt == VT_UI4 && operand.vt == VT_I4)
            return static_cast<ULONG>(operand.lVal);
        return operand.vt == base.vt ? operand : base;
    }

    const bool isArithmetic = how == FormatModifier_Scale || how == FormatModifier_Add;
    // A flag is refused as an operand, so that true does not count as a number in a sum or a
    // product.
    const auto number = isArithmetic && operand.vt != VT_BOOL ? NumberIn(operand) : std::nullopt;
    // Unsigned values are left alone here, so scaling or adding does not alter a colour held as
    // VT_UI4.
    if (!number || (base.vt != VT_I4 && base.vt != VT_R8))
        return base;
    const double before = NumberIn(base).value_or(0);
    const double result = how == FormatModifier_Scale ? before * *number : before + *number;
    // The cast cuts the fraction off, so a half is added first: 11 scaled by 1.5 gives 16.5, then
    // 17.0, and 17 is returned.
    if (base.vt == VT_I4)
        return SaturatedInteger(result + 0.5);
    // An overflow to infinity or a NaN is dropped in favour of the base value.
    return std::isfinite(result) ? Variant(result) : base;
}

HRESULT ReturnPlainValue(const Variant& value, VARIANT* out)
{
    return out && AttributeFor(value) ? ReturnVariant(value, out) : E_FAIL;
}

class FormatPropertyImp final : public FormatProperty
{
public:
    FormatPropertyImp(FormatPropertyType type, const VARIANT& value, VARIANT_BOOL enabled)
        : value_(value), name_(TokenOf(type)), type_(type), enabled_(enabled)
    {}

    HRESULT GetValue(VARIANT* value) override
    {
        // VT_UI8 is let through here although it has no attribute. Such a value can be read in
        // effect, but GetRawValue, ToText and Serialize fail for it.
        if (!value || (!AttributeFor(value_) && value_.vt != VT_UI8))
            return E_FAIL;
        return ReturnVariant(Modified(value_, modifierType_, modifier_), value);
    }

    HRESULT GetRawValue(VARIANT* value) override { return ReturnPlainValue(value_, value); }
    HRESULT SetValue(VARIANT value) override { return Store(Variant(value), value_); }
    HRESULT GetType(FormatPropertyType* type) override { return Return(type_, type); }
    // Changes the type alone; the name stays as it was until SetName is called.
    HRESULT SetType(FormatPropertyType type) override { return Store(type, type_); }
    HRESULT GetEnabled(VARIANT_BOOL* enabled) override { return Return(enabled_, enabled); }
    HRESULT SetEnabled(VARIANT_BOOL enabled) override { return Store(enabled, enabled_); }
    HRESULT GetModifierType(FormatModifierType* type) override { return Return(modifierType_, type); }
    HRESULT SetModifierType(FormatModifierType type) override { return Store(type, modifierType_); }
    HRESULT GetModifierValue(VARIANT* value) override { return ReturnPlainValue(modifier_, value); }
    HRESULT SetModifierValue(VARIANT value) override { return Store(Variant(value), modifier_); }

    HRESULT ToText(BSTR* text) override
    {
        if (!text)
            return E_POINTER;
        // The caller's string moves into `held` and `*text` becomes null before the first step
        // that can fail, so E_FAIL does not leave the old string in place.
        Bstr held;
        *held.Out() = std::exchange(*text, nullptr);
        const auto written = AttributeFor(value_) && AttributeFor(modifier_)
                                 ? ToChangeText({value_, modifierType_, modifier_, enabled_})
                                 : std::nullopt;
        return written ? ReturnText(*written, text) : E_FAIL;
    }

    HRESULT ReadAttribute(StringView name, StringView text) override
    {
        if (name == u"Type")
            return SetType(static_cast<FormatPropertyType>(ParseIntText(text)));
        if (name == u"Enabled")
            return SetEnabled(ToVariantBool(ParseBoolText(text)));
        if (name == u"ModifierType")
            return SetModifierType(static_cast<FormatModifierType>(ParseIntText(text)));
        // An unknown tool name leaves the token null, so control falls through, the present name
        // stays and the result is S_OK.
        if (const CommandToken* token = name == u"Name" ? TokenNamed(text) : nullptr)
            return SetName(token);
        // The attribute that is present decides the type: DblValue with the text 1.5 makes the
        // value a VT_R8. If several value attributes come, the last one read wins.
        for (const ValueAttribute& attribute : kValueAttributes)
            if (name == attribute.value || name == attribute.modifier)
                (name == attribute.value ? value_ : modifier_) = AttributeValue(text, attribute.type);
        return S_OK;
    }

    HRESULT Serialize(QMXCore::QMXXMLSerializer& serializer) override
    {
        static const String guid = ToString(kFormatPropertyGuid);
        // A property that was made empty and got only its type has no name yet, so the token of
        // the type stands in.
        const CommandToken* name = name_ ? name_ : TokenOf(type_);
        const ValueAttribute* value = AttributeFor(value_);
        const ValueAttribute* modifier = AttributeFor(modifier_);
        // Everything that can be missing is checked before the element is opened, which keeps a
        // half-written element out of the output.
        if (!name || !value || !modifier)
            return E_FAIL;

        QMXCore::XmlElement element(serializer, kFormatPropertyElement);
        element.Add(u"Guid", guid);
        element.Add(u"Type", ToString(type_));
        element.Add(u"Name", name->Text());
        element.Add(u"Enabled", BoolToText(enabled_));
        element.Add(value->value, AttributeText(value_));
        element.Add(u"ModifierType", ToString(modifierType_));
        element.Add(modifier->modifier, AttributeText(modifier_));
        return S_OK;
    }

    const CommandToken* GetName() override { return name_; }

    HRESULT SetName(const CommandToken* name) override
    {
        // Null is stored too, although the result is E_FAIL; Serialize then uses the token of the
        // type.
        name_ = name;
        return name ? S_OK : E_FAIL;
    }

    std::unique_ptr<FormatProperty> Clone() override { return std::make_unique<FormatPropertyImp>(*this); }

private:
    Variant value_;
    // Begins as a number and not empty, because ToText and Serialize refuse a modifier whose type
    // is not in the table.
    Variant modifier_ = 0;
    // Points to a token that the property does not own, so Clone copies only the pointer.
    const CommandToken* name_;
    FormatPropertyType type_;
    FormatModifierType modifierType_ = FormatModifier_None;
    VARIANT_BOOL enabled_;
};

} // namespace

std::unique_ptr<FormatProperty> CreateFormatProperty(FormatPropertyType type, const VARIANT& value,
                                                     VARIANT_BOOL enabled)
{
    return std::make_unique<FormatPropertyImp>(type, value, enabled);
}

Variant ValueOf(FormatProperty& property)
{
    Variant value;
    // The result code is dropped on purpose of the contract: on failure the variant stays empty,
    // and callers test for VT_EMPTY.
    property.GetValue(&value);
    return value;
}

PropertyState StateOf(FormatProperty& property)
{
    PropertyState state;
    // Each read stands alone; one that fails leaves its member of the state at its default.
    property.GetRawValue(&state.value);
    property.GetModifierType(&state.modifierType);
    property.GetModifierValue(&state.modifier);
    property.GetEnabled(&state.enabled);
    return state;
}

LONG SaturatedInteger(double number)
{
    using Limits = std::numeric_limits<LONG>;
    // NaN is sorted out first because clamp would hand it on, and casting it to an integer is
    // undefined. The clamp must also come before the cast, which then cuts toward zero: -2.7 gives
    // -2.
    return std::isnan(number) ? 0 : static_cast<LONG>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

} // namespace vexal
