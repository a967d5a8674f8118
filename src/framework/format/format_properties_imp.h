/*
 * Declares a set of format properties kept as a vector sorted by kind, where each entry owns its
 * property. The short getters convert through Number, Integer, Flag or Rgba and pass the result to
 * Return, so a conversion rule changes in one helper and not in every getter. Commands of the
 * viewer enter by OnUiCommand, which notes the colour bits of a fill command, changes one property
 * through ApplyUiValue and then refreshes the tools through UpdateUi.
 */
#pragma once

#include "framework/format/change_text.h"
#include "framework/format/format_properties.h"

#include <vector>

namespace vexal {

/// The class of every set. Its jobs have a file each: keeping the properties, typed values, and change parameters.
class ObjectFormatPropertiesImp final : public ObjectFormatProperties
{
public:
    HRESULT OnUiCommand(int message, LONG wparam, std::intptr_t lparam, LONG unused, UiItemTarget& target) override;
    HRESULT UpdateUi(UiItemTarget& target) override;
    HRESULT SetBase(FormatProperties* base) override;
    HRESULT SetProperty(FormatPropertyType type, VARIANT value, VARIANT_BOOL enabled) override;
    HRESULT WriteChangeParam(FormatPropertyType type, FormatModifierType modifierType, VARIANT modifier,
                             IDataChangeCommand* command) override;
    HRESULT GetProperty(FormatPropertyType type, FormatProperty** property, bool refresh) override;
    // Counts the entries that this set holds itself; properties of the base set are not in this
    // number.
    HRESULT GetCount(LONG* count) override { return Return(static_cast<LONG>(entries_.size()), count); }
    HRESULT ReadChangeParams(IDataChangeCommand* command) override;
    HRESULT WriteChangeParams(IDataChangeCommand* command) override;

    HRESULT GetFontface(BSTR* face) override;
    // Goes through Integer, so a fraction is cut off: a size of 10.5 comes back as 10.
    HRESULT GetFontsize(LONG* points) override { return Return(Integer(FormatProperty_Fontsize), points); }
    HRESULT GetBold(VARIANT_BOOL* bold) override { return Return(Flag(FormatProperty_Bold), bold); }
    HRESULT GetItalic(VARIANT_BOOL* italic) override { return Return(Flag(FormatProperty_Italic), italic); }
    HRESULT GetUnderline(VARIANT_BOOL* on) override { return Return(Flag(FormatProperty_Underline), on); }
    HRESULT GetTextAlignment(LONG* column, LONG* row) override;
    HRESULT GetTextAlignmentValue(LONG* code) override { return Return(Integer(FormatProperty_TextAlignment), code); }
    HRESULT GetTextColor(ULONG* rgba) override { return Return(Rgba(FormatProperty_TextColor, kBlack), rgba); }
    HRESULT GetTextColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha) override;
    HRESULT GetLineColor(ULONG* rgba) override { return Return(Rgba(FormatProperty_LineColor, kBlack), rgba); }
    HRESULT GetLineColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha) override;
    // This fallback is white with a zero alpha byte, unlike the opaque black that text and lines
    // fall back on.
    HRESULT GetFillColor(ULONG* rgba) override { return Return(Rgba(FormatProperty_FillColor, 0xFFFFFF00), rgba); }
    HRESULT GetFillColorRGBA(ULONG* red, ULONG* green, ULONG* blue, ULONG* alpha) override;
    HRESULT GetLineWeight(double* points) override { return Return(Number(FormatProperty_LineWeight), points); }
    HRESULT GetLinePattern(LONG* pattern) override { return Return(Integer(FormatProperty_LinePattern), pattern); }
    HRESULT GetArrowStyles(LONG* start, LONG* end) override;
    HRESULT GetNoFill(VARIANT_BOOL* noFill) override { return Return(Flag(FormatProperty_NoFill), noFill); }
    HRESULT GetNoBorder(VARIANT_BOOL* noBorder) override { return Return(Flag(FormatProperty_NoBorder), noBorder); }
    HRESULT GetNoTransparency(VARIANT_BOOL* on) override { return Return(Flag(FormatProperty_NoTransparency), on); }

    HRESULT ParseChangeText(StringView text, VARIANT* value, FormatModifierType* modifierType, VARIANT* modifier,
                            VARIANT_BOOL* enabled) override;
    HRESULT ApplyToPhrase(ITextPhrase* phrase) override;
    HRESULT CopyTo(FormatProperties* target) override;
    HRESULT SerializeProperties(QMXCore::QMXXMLSerializer& serializer) override;
    HRESULT Clear() override;
    bool ApplyUiValue(FormatProperty& property, FormatPropertyType type, std::intptr_t value) override;
    bool UpdateUiItem(FormatPropertyType type, UiItemTarget& target) override;
    bool UpdateUiItemFor(FormatPropertyType type, FormatProperty* property, UiItemTarget& target) override;
    HRESULT AddChild(std::unique_ptr<FormatProperty>& property, bool replace) override;
    HRESULT Serialize(QMXCore::QMXXMLSerializer& serializer, unsigned flags) override;
    std::unique_ptr<ObjectFormatProperties> Clone() override;
    void Adopt(ObjectFormatProperties& other) override;

private:
    struct Entry
    {
        FormatPropertyType type;
        // The entry owns the property. A raw pointer to it stays good while the vector moves its
        // entries about, but not after the entry is removed or its property replaced.
        std::unique_ptr<FormatProperty> property;
    };

    // Alpha lies in the lowest byte, below red, green and blue, so this is black with alpha 255.
    static constexpr ULONG kBlack = 0x000000FF;

    /// What stands in for a property that the set lacks; empty for an unknown kind.
    static Variant FallbackValue(FormatPropertyType type);

    FormatProperty* Own(FormatPropertyType type) const;
    /// The place of that kind, made when it is missing.
    std::unique_ptr<FormatProperty>& Slot(FormatPropertyType type);

    Variant Value(FormatPropertyType type);
    double Number(FormatPropertyType type);
    // Never fails: NaN gives 0, and a number beyond the range gives the nearest limit, so 3e9
    // becomes 2147483647.
    LONG Integer(FormatPropertyType type) { return SaturatedInteger(Number(type)); }
    VARIANT_BOOL Flag(FormatPropertyType type);
    ULONG Rgba(FormatPropertyType type, ULONG fallback);

    // Inserting can move the entries, so a reference that Slot returned must not be used after
    // another kind is added.
    std::vector<Entry> entries_; ///< in ascending order of kind
    // The class declares no destructor, so nothing is released through this pointer when the set
    // goes. Null means that there is no base set.
    FormatProperties* base_ = nullptr;
    // While this is 0, as at the start, ApplyUiValue takes no bits of a chosen fill colour and the
    // property keeps the colour it has.
    ULONG fillChannels_ = 0; ///< the bits of a colour that the last fill command took
};

} // namespace vexal
