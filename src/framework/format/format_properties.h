#pragma once

#include "framework/format/format_property.h"

namespace vexal {

class UiItemTarget;
struct IDataChangeCommand;
struct ITextPhrase;

inline constexpr StringView kFormatPropertiesElement = u"FormatProperties";
inline constexpr GUID kFormatPropertiesGuid = Guid(u"{A10D0A88-7D86-45B3-B4D8-B92AB957C933}");

/// The format of a markup: at most one property of each kind. The viewer calls these operations directly, so their
/// order is fixed.
///
/// A set may rest on a base set, as a callout's parts rest on the callout. Its own properties are then only
/// modifiers on the base's values, and it has no kind that the base lacks.
class FormatProperties
{
public:
    virtual ~FormatProperties() = default;

    /// Applies one command of the viewer's format tools, the low 16 bits of `wparam`, with the value `lparam`.
    virtual HRESULT OnUiCommand(int message, LONG wparam, std::intptr_t lparam, LONG unused, UiItemTarget& target) = 0;
    /// Brings every format tool in line with the set.
    virtual HRESULT UpdateUi(UiItemTarget& target) = 0;
    /// Rests the set on `base`, which must outlive it, and drops the properties that have no modifier.
    virtual HRESULT SetBase(FormatProperties* base) = 0;
    /// Changes or adds a property of this set itself.
    virtual HRESULT SetProperty(FormatPropertyType type, VARIANT value, VARIANT_BOOL enabled) = 0;
    /// Gives `command` the change text of one property under that modifier, without changing the set.
    virtual HRESULT WriteChangeParam(FormatPropertyType type, FormatModifierType modifierType, VARIANT modifier,
                                     IDataChangeCommand* command) = 0;
    /// The set's own property, else the base's. With `refresh` an own one first takes the base's value and flag.
    virtual HRESULT GetProperty(FormatPropertyType type, FormatProperty** property, bool refresh) = 0;
    /// The number of the set's own properties.
    virtual HRESULT GetCount(LONG* count) = 0;
    /// Takes the change texts among a command's parameters, and gives a command those of the whole set.
    virtual HRESULT ReadChangeParams(IDataChangeCommand* command) = 0;
    virtual HRESULT WriteChangeParams(IDataChangeCommand* command) = 0;

    /// The values in effect. A property that is missing, or holds the wrong sort of value, gives a default.
    virtual HRESULT GetFontface(BSTR* face) = 0;
    virtual HRESULT GetFontsize(LONG* points) = 0;
    virtual HRESULT GetBold(VARIANT_BOOL* bold) = 0;
    virtual HRESULT GetItalic(VARIANT_BOOL* italic) = 0;
    virtual HRESULT GetUnderline(VARIANT_BOOL* underline) = 0;
    /// Each -1, 0 or 1, from the left and from the top. There is no default: E_FAIL, and both stay untouched.
    virtual HRESULT GetTextAlignment(LONG* column, LONG* row) = 0;
    virtual HRESULT GetTextAlignmentValue(LONG* alignment) = 0;
    virtual HRESULT GetTextColor(ULONG* rgba) = 0;
    virtual HRESULT GetTextColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha) = 0;
    virtual HRESULT GetLineColor(ULONG* rgba) = 0;
    virtual HRESULT GetLineColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha) = 0;
    virtual HRESULT GetFillColor(ULONG* rgba) = 0;
    virtual HRESULT GetFillColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha) = 0;
    virtual HRESULT GetLineWeight(double* points) = 0;
    virtual HRESULT GetLinePattern(LONG* pattern) = 0;
    /// Old files know one arrowhead for both ends, so a set without an end arrow gains one like its start arrow.
    virtual HRESULT GetArrowStyles(LONG* start, LONG* end) = 0;
    virtual HRESULT GetNoFill(VARIANT_BOOL* noFill) = 0;
    virtual HRESULT GetNoBorder(VARIANT_BOOL* noBorder) = 0;
    virtual HRESULT GetNoTransparency(VARIANT_BOOL* noTransparency) = 0;

    /// Takes a change text apart.
    virtual HRESULT ParseChangeText(StringView text, VARIANT* value, FormatModifierType* modifierType,
                                    VARIANT* modifier, VARIANT_BOOL* enabled) = 0;
    /// Gives a phrase the set's font and text colour.
    virtual HRESULT ApplyToPhrase(ITextPhrase* phrase) = 0;
    /// Gives `target` each of the set's own properties.
    virtual HRESULT CopyTo(FormatProperties* target) = 0;
    /// Writes the properties' elements, leaving out any that cannot be written.
    virtual HRESULT SerializeProperties(QMXCore::QMXXMLSerializer& serializer) = 0;
    /// Drops every property, and the base.
    virtual HRESULT Clear() = 0;

    /// Sets the base value of `property` from a tool's `value`; false for an unknown kind. Of a fill it takes the
    /// channels that the last fill command took.
    virtual bool ApplyUiValue(FormatProperty& property, FormatPropertyType type, std::intptr_t value) = 0;
    /// Brings the tool of one kind in line with the set, and answers whether it is enabled.
    virtual bool UpdateUiItem(FormatPropertyType type, UiItemTarget& target) = 0;
    /// The same for `property`, or when that is null for the set's.
    virtual bool UpdateUiItemFor(FormatPropertyType type, FormatProperty* property, UiItemTarget& target) = 0;
};

/// The set of a model, which is saved with it.
class ObjectFormatProperties : public FormatProperties
{
public:
    /// Takes a property that a loader has read. One that would not `replace` another of its kind stays the caller's.
    virtual HRESULT AddChild(std::unique_ptr<FormatProperty>& property, bool replace) = 0;
    /// Writes the "FormatProperties" element.
    virtual HRESULT Serialize(QMXCore::QMXXMLSerializer& serializer, unsigned flags) = 0;
    /// An exact copy, on the same base.
    virtual std::unique_ptr<ObjectFormatProperties> Clone() = 0;
    /// Takes over the properties and the base of another set, and leaves that one empty.
    virtual void Adopt(ObjectFormatProperties& other) = 0;
};

std::unique_ptr<ObjectFormatProperties> CreateObjectFormatProperties();

/// What `GetProperty` gives with refresh; null when it fails.
FormatProperty* FindProperty(FormatProperties& format, FormatPropertyType type);

/// Where the set has only its base's property, that is the one that changes.
HRESULT SetFormatPropertyEnabled(FormatProperties& format, FormatPropertyType type, VARIANT_BOOL enabled);

} // namespace vexal
