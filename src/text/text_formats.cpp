/*
 * Carries format values between the phrases of a text and its format set, in both directions.
 * Towards the set, size, colour and bold are compared across the phrases, and a value they do not
 * share is published as `kMixedValue`. Towards the text, a changed property is read through
 * `TypedValue`, which yields nothing for a value of the wrong sort, and is then put on each phrase
 * or handed to the editing window. Stamps take their own path for sizes, because their title and
 * later phrases differ.
 */
#include "text/text_formats.h"

#include "text/phrases.h"
#include "text/text_frame.h"

namespace vexal {
namespace {

// The properties that can be marked as mixed. Marking, publishing, saving and restoring all loop
// over this list, so they cover the same three.
constexpr FormatPropertyType kMixableTypes[] = {FormatProperty_Fontsize, FormatProperty_TextColor, FormatProperty_Bold};
constexpr int kSmallestTitleSize = 2;

bool IsFontSize(int points)
{
    return points > 0 && points <= kLargestFontSize;
}

Variant ValueOfPhrase(ITextPhrase& phrase, FormatPropertyType type)
{
    // Any type other than size and colour is answered with the bold flag, so callers pass only
    // types from `kMixableTypes`.
    return type == FormatProperty_Fontsize    ? Variant(phrase.get_Height())
           : type == FormatProperty_TextColor ? Variant(phrase.get_Color())
                                              : Variant::Bool(phrase.get_Bold());
}

bool PhrasesAgreeOn(FormatPropertyType type, const Phrases& phrases, bool isStamp)
{
    const auto number = [&](const ComPtr<ITextPhrase>& phrase) { return NumberIn(ValueOfPhrase(*phrase, type)); };
    // A stamp's sizes count as agreeing, so the size published for it is that of the first phrase,
    // its title. With no phrases `all_of` is true and `phrases[0]` is never touched.
    return (isStamp && type == FormatProperty_Fontsize)
           || std::ranges::all_of(phrases, [&](const auto& phrase) { return number(phrase) == number(phrases[0]); });
}

bool IsFormatValueNoValue(FormatProperties& format, FormatPropertyType type)
{
    FormatProperty* property = FindProperty(format, type);
    const Variant value = property ? ValueOf(*property) : Variant();
    return value.vt == VT_BSTR && TextOf(value.bstrVal) == kMixedValue;
}

/// What the phrases say is the value in effect, so no modifier may apply to it.
void Publish(FormatProperties& format, FormatPropertyType type, const Variant& value)
{
    // A property that the set lacks is skipped, not added.
    if (FormatProperty* property = FindProperty(format, type)) {
        property->SetValue(value);
        property->SetModifierType(FormatModifier_None);
    }
}

/// A property's value as each sort of setting; none when it is not of that sort.
class TypedValue
{
public:
    explicit TypedValue(FormatProperty& property) : value_(ValueOf(property)) {}

    std::optional<StringView> Text() const
    {
        return value_.vt == VT_BSTR ? std::optional(TextOf(value_.bstrVal)) : std::nullopt;
    }

    std::optional<LONG> Integer() const
    {
        // A number outside the range of `LONG` is held at its limit instead of wrapping.
        const auto number = NumberIn(value_);
        return number ? std::optional(SaturatedInteger(*number)) : std::nullopt;
    }

    std::optional<bool> Flag() const { return Integer() ? std::optional(Integer() != 0) : std::nullopt; }
    // An unsigned colour is taken as it is, because one above 0x7FFFFFFF, such as 0xFF0000FF, does
    // not fit the signed `LONG` of `Integer`.
    std::optional<ULONG> Rgba() const { return value_.vt == VT_UI4 ? value_.ulVal : std::optional<ULONG>(Integer()); }
    // A missing number is tested as 0, which is no font size, so it gives none as well.
    std::optional<LONG> Size() const { return IsFontSize(Integer().value_or(0)) ? Integer() : std::nullopt; }
    // A value that is no number becomes code -1, which `AlignmentOfCode` answers with the centred
    // alignment.
    TextAlignment Alignment() const { return AlignmentOfCode(Integer().value_or(-1)); }

private:
    Variant value_;
};

/// False when it changed no phrase.
template <class Value, class Argument>
bool PutAll(const Phrases& phrases, void (ITextPhrase::*put)(Argument), const std::optional<Value>& value)
{
    if (!value)
        return false;
    for (const auto& phrase : phrases)
        (*phrase.*put)(*value);
    // With no phrases the value has reached nothing, which must not count as taken.
    return !phrases.empty();
}

/// False for a size that no font has.
bool SetSize(const Phrases& phrases, int size, bool isStamp)
{
    const bool hasTitle = isStamp && phrases.size() > 1;
    // Raising the size comes before the check, so a stamp with a title turns 0 or 1 into 2, while
    // a text without one refuses 0.
    if (hasTitle)
        size = std::max(size, kSmallestTitleSize);
    if (!IsFontSize(size))
        return false;
    // In a stamp of several phrases, size 12 gives the title 12 and the others 8. A text, or a
    // stamp of one phrase, takes the size unchanged.
    for (const auto& phrase : phrases)
        phrase->put_Height(hasTitle && phrase != phrases[0] ? FontSizeToPhraseHeight(size) : size);
    return true;
}

template <class Value, class Argument>
HRESULT Set(ITextWrapper& wrapper, HRESULT (ITextWrapper::*set)(Argument), const std::optional<Value>& value)
{
    // Without a usable value the window is left alone, yet the answer is S_OK: the property is
    // known, and S_FALSE is kept for types that have no use here.
    return value ? (wrapper.*set)(*value) : S_OK;
}

} // namespace

void MarkMixedValues(FormatProperties& format, const Phrases& phrases, bool isStamp)
{
    // One mark stops the whole pass, so the other two properties keep what they hold.
    // `TakeFormatOfPhrases` has no such stop and replaces marks once the phrases agree again.
    if (std::ranges::any_of(kMixableTypes, [&](FormatPropertyType type) { return IsFormatValueNoValue(format, type); }))
        return;
    for (const FormatPropertyType type : kMixableTypes)
        if (!PhrasesAgreeOn(type, phrases, isStamp))
            Publish(format, type, kMixedValue);
}

void TakeFormatOfPhrases(FormatProperties& format, const Phrases& phrases, bool isStamp)
{
    // Without phrases there is no value to publish, and `phrases[0]` below would not exist; the
    // set keeps what it has.
    if (phrases.empty())
        return;
    for (const FormatPropertyType type : kMixableTypes)
        Publish(format, type, PhrasesAgreeOn(type, phrases, isStamp) ? ValueOfPhrase(*phrases[0], type) : kMixedValue);
}

CharacterStates CharacterStatesOf(FormatProperties& format)
{
    CharacterStates states;
    for (const FormatPropertyType type : kMixableTypes)
        if (FormatProperty* property = FindProperty(format, type))
            states.emplace_back(type, StateOf(*property));
    return states;
}

void GiveCharacterStates(FormatProperties& format, const CharacterStates& states)
{
    for (const auto& [type, state] : states) {
        // A state whose property is not in this set is passed over, so states may be given to a
        // set other than the one they came from.
        if (FormatProperty* property = FindProperty(format, type)) {
            property->SetValue(state.value);
            property->SetEnabled(state.enabled);
            property->SetModifierType(state.modifierType);
            property->SetModifierValue(state.modifier);
        }
    }
}

void ShowCharacterFormats(FormatProperties& format, UiItemTarget& tools)
{
    std::vector<std::pair<FormatProperty*, VARIANT_BOOL>> before;
    // The test relies on the order of the enumeration: types from `FormatProperty_LineColor` on
    // are the ones turned off.
    for (const FormatPropertyType type : kFormatPropertyTypes)
        if (FormatProperty* property = type >= FormatProperty_LineColor ? FindProperty(format, type) : nullptr)
            before.emplace_back(property, GetValue(*property, &FormatProperty::GetEnabled));

    // The enabled flags are changed only for the length of `UpdateUi`. All of them are recorded
    // above first, so that the loop after it can give each property its own flag back.
    for (const auto& [property, enabled] : before)
        property->SetEnabled(VARIANT_FALSE);
    format.UpdateUi(tools);
    for (const auto& [property, enabled] : before)
        property->SetEnabled(enabled);
}

bool ApplyToWholeText(ITextWrapper& wrapper, FormatProperty& property, bool isStamp)
{
    const TypedValue value(property);
    const Phrases phrases = PhrasesOf(wrapper);
    switch (GetValue(property, &FormatProperty::GetType)) {
    // Alignment belongs to the wrapper and not to phrases, so it is taken even when the text has
    // none.
    case FormatProperty_TextAlignment: wrapper.SetAlignment(value.Alignment()); return true;
    case FormatProperty_Fontface: return PutAll(phrases, &ITextPhrase::put_Fontface, value.Text());
    case FormatProperty_Bold: return PutAll(phrases, &ITextPhrase::put_Bold, value.Flag());
    case FormatProperty_Italic: return PutAll(phrases, &ITextPhrase::put_Italic, value.Flag());
    case FormatProperty_Underline: return PutAll(phrases, &ITextPhrase::put_Underline, value.Flag());
    case FormatProperty_TextColor: return PutAll(phrases, &ITextPhrase::put_Color, value.Rgba());
    case FormatProperty_Fontsize: {
        // `Integer` is used here and not `Size`, because `SetSize` may first raise a stamp's small
        // size and then does the range check itself.
        const auto size = value.Integer();
        return size && !phrases.empty() && SetSize(phrases, *size, isStamp);
    }
    default: return false;
    }
}

HRESULT ApplyToEditedText(ITextWrapper& wrapper, FormatProperty& property)
{
    const TypedValue value(property);
    switch (GetValue(property, &FormatProperty::GetType)) {
    case FormatProperty_Fontface: return Set(wrapper, &ITextWrapper::SetFontFace, value.Text());
    // The window gets only sizes a font can have; `Size` drops 0 or a negative number, and the
    // call then changes nothing.
    case FormatProperty_Fontsize: return Set(wrapper, &ITextWrapper::SetFontSize, value.Size());
    case FormatProperty_Bold: return Set(wrapper, &ITextWrapper::SetBold, value.Flag());
    case FormatProperty_Italic: return Set(wrapper, &ITextWrapper::SetItalic, value.Flag());
    case FormatProperty_Underline: return Set(wrapper, &ITextWrapper::SetUnderline, value.Flag());
    case FormatProperty_TextAlignment: return wrapper.SetAlignment(value.Alignment());
    case FormatProperty_TextColor: return Set(wrapper, &ITextWrapper::SetTextColor, value.Rgba());
    case FormatProperty_FillColor: return Set(wrapper, &ITextWrapper::SetFillColor, value.Rgba());
    case FormatProperty_NoFill: return Set(wrapper, &ITextWrapper::SetNoFill, value.Flag());
    default: return S_FALSE;
    }
}

int FontSizeToPhraseHeight(int size)
{
    constexpr int kForOtherSizes = 10;
    constexpr std::pair<int, int> kHeights[] = {{2, 1},   {3, 2},   {4, 3},   {5, 3},   {6, 4},   {7, 5},   {8, 5},
                                                {9, 6},   {10, 7},  {11, 7},  {12, 8},  {14, 9},  {18, 12}, {20, 14},
                                                {22, 15}, {24, 15}, {26, 18}, {28, 18}, {36, 24}, {48, 36}, {72, 48}};
    // Only listed sizes match, with no rounding between them: 12 gives 8, 1 is looked up as 2 and
    // gives 1, and 16 is not listed and gives 10.
    for (const auto& [title, height] : kHeights)
        if (title == std::max(size, kSmallestTitleSize))
            return height;
    return kForOtherSizes;
}

} // namespace vexal
