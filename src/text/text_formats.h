#pragma once

#include "framework/format/format_properties.h"
#include "framework/format/format_property.h"
#include "platform/viewer/text_component.h"

namespace vexal {

// A text's format lives in its phrases, and the viewer sees it through the format set. These keep the two in step.
// The first phrase of a stamp is its title, and the others are smaller by design.

/// The value of a size, colour or bold that the phrases disagree on.
inline constexpr StringView kMixedValue = u"NOVALUE";

/// Marks those of the three as mixed, unless one is marked already.
void MarkMixedValues(FormatProperties& format, const Phrases& phrases, bool isStamp);

/// Gives the set the size, colour and bold of the phrases, or marks them.
void TakeFormatOfPhrases(FormatProperties& format, const Phrases& phrases, bool isStamp);

/// The size, colour and bold of a set as they stand, marks and modifiers included.
using CharacterStates = std::vector<std::pair<FormatPropertyType, PropertyState>>;
CharacterStates CharacterStatesOf(FormatProperties& format);
void GiveCharacterStates(FormatProperties& format, const CharacterStates& states);

/// Shows the set in the viewer's format tools, with those for frame and fill turned off.
void ShowCharacterFormats(FormatProperties& format, UiItemTarget& tools);

/// Gives the whole text a changed property, and answers whether a phrase took it; the alignment counts as taken.
/// No phrase takes a size that no font has, nor a value of the wrong type, as the mixed one is.
bool ApplyToWholeText(ITextWrapper& wrapper, FormatProperty& property, bool isStamp);

/// Gives a property to the editing window; S_FALSE when it has no use for it.
HRESULT ApplyToEditedText(ITextWrapper& wrapper, FormatProperty& property);

/// The size of a stamp's later phrases under a title of that size.
int FontSizeToPhraseHeight(int size);

} // namespace vexal
