#pragma once

#include "platform/viewer/text_component.h"

#include <optional>

namespace vexal {

// The changes that the library makes to a wrapper's list of phrases.

Phrases PhrasesOf(ITextWrapper& wrapper);

/// A new phrase with that text in the format of `original`; null when the component makes none.
ComPtr<ITextPhrase> CopyOf(ITextPhrase& original, StringView text);

/// Joins each phrase to the one before it when their formats are the same.
void MergeEqualNeighbours(ITextWrapper& wrapper);

/// The phrases of a state string, equal neighbours merged; none when it is malformed.
std::optional<Phrases> ParsePhrases(StringView state);
std::optional<String> StateStringOf(const Phrases& phrases);

/// Deletes from `first` through `last`, and drops every empty phrase but the one that an empty text keeps.
/// False, with nothing changed, for a range that is reversed or starts outside the text.
bool DeletePhraseRange(ITextWrapper& wrapper, TextPosition first, TextPosition last);

/// Inserts copies of `phrases`, splitting the phrase at `before` if need be. False, with nothing changed, when there
/// is no such phrase or nothing to insert.
bool InsertPhraseList(ITextWrapper& wrapper, TextPosition before, const Phrases& phrases);

/// As `InsertPhraseList`, but one phrase in the format of that at `before` goes into it, while the two together stay
/// short and no character is made of halves from both: so a phrase is not made for each character typed, and each
/// keystroke rewrites a short phrase, however long the text.
bool InsertIntoPhrase(ITextWrapper& wrapper, TextPosition before, const Phrases& phrases);

} // namespace vexal
