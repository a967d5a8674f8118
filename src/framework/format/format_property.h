#pragma once

#include "framework/format/change_text.h"
#include "framework/format/property_kinds.h"
#include "platform/toolkit/xml_serializer.h"

#include <memory>

namespace vexal {

inline constexpr StringView kFormatPropertyElement = u"FormatProperty";
inline constexpr GUID kFormatPropertyGuid = Guid(u"{617C964C-2237-48D7-BE44-6E6BFE882316}");

/// One formatting setting of a markup. The viewer calls these operations directly, so their order is fixed.
class FormatProperty
{
public:
    virtual ~FormatProperty() = default;

    /// The value in effect: the base value with the modifier applied.
    virtual HRESULT GetValue(VARIANT* value) = 0;
    /// The base value.
    virtual HRESULT GetRawValue(VARIANT* value) = 0;
    virtual HRESULT SetValue(VARIANT value) = 0;
    /// The kind of setting.
    virtual HRESULT GetType(FormatPropertyType* type) = 0;
    virtual HRESULT SetType(FormatPropertyType type) = 0;
    /// Whether the viewer may offer the property for editing.
    virtual HRESULT GetEnabled(VARIANT_BOOL* enabled) = 0;
    virtual HRESULT SetEnabled(VARIANT_BOOL enabled) = 0;
    /// The modifier and its operand.
    virtual HRESULT GetModifierType(FormatModifierType* type) = 0;
    virtual HRESULT SetModifierType(FormatModifierType type) = 0;
    virtual HRESULT GetModifierValue(VARIANT* value) = 0;
    virtual HRESULT SetModifierValue(VARIANT value) = 0;
    /// The change text, in place of the string that `*text` holds.
    virtual HRESULT ToText(BSTR* text) = 0;
    /// Takes one attribute of the property's element; those it does not know are ignored.
    virtual HRESULT ReadAttribute(StringView name, StringView value) = 0;
    /// Writes the whole element or, with E_FAIL, nothing.
    virtual HRESULT Serialize(QMXCore::QMXXMLSerializer& serializer) = 0;
    /// The token of the viewer's tool for this property; may be null.
    virtual const CommandToken* GetName() = 0;
    virtual HRESULT SetName(const CommandToken* name) = 0;
    virtual std::unique_ptr<FormatProperty> Clone() = 0;
};

/// A property without a modifier. Without arguments, an empty one for a loader to fill.
std::unique_ptr<FormatProperty> CreateFormatProperty(FormatPropertyType type = FormatProperty_None,
                                                     const VARIANT& value = {}, VARIANT_BOOL enabled = VARIANT_FALSE);

/// The value in effect; empty when the property has none.
Variant ValueOf(FormatProperty& property);

/// All of the property as it is stored, its modifier not applied.
PropertyState StateOf(FormatProperty& property);

/// `number` with its fraction cut off, held to the range of a LONG.
LONG SaturatedInteger(double number);

} // namespace vexal
