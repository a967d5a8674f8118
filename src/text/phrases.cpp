/*
 * Merges, parses, deletes and inserts the phrases in a text wrapper's list. A position is a phrase
 * index with a UTF-16 offset inside that phrase. InsertIntoPhrase tries to extend the target
 * phrase and otherwise hands over to InsertPhraseList, which may split it and inserts copies.
 * ParsePhrases and StateStringOf go between a state string and a list by way of a temporary
 * wrapper.
 */
#include "text/phrases.h"

#include "platform/com/activation.h"

#include <functional>

namespace vexal {
namespace {

/// Long enough that typing makes few phrases, short enough that rewriting one costs a keystroke little.
constexpr std::size_t kLongestJoinedPhrase = 64;

bool IsHighSurrogate(char16_t unit)
{
    // The top six bits tell the kind: 0xD83D & 0xFC00 is 0xD800, a high half, while 0xDE00 gives
    // 0xDC00, a low one.
    return (unit & 0xFC00) == 0xD800;
}

bool IsLowSurrogate(char16_t unit)
{
    return (unit & 0xFC00) == 0xDC00;
}

/// Whether `text` put at `at` into `into` would pair a surrogate of its own with one of the other.
bool PairsAcross(StringView into, std::size_t at, StringView text)
{
    // `text` must not be empty, since its front and back are read. With 0xD83D just before `at`, a
    // `text` starting with 0xDE00 would form one character across the seam.
    return (at > 0 && IsHighSurrogate(into[at - 1]) && IsLowSurrogate(text.front()))
           || (at < into.size() && IsHighSurrogate(text.back()) && IsLowSurrogate(into[at]));
}

} // namespace

Phrases PhrasesOf(ITextWrapper& wrapper)
{
    Phrases phrases;
    for (int index = 0; index < wrapper.GetPhraseCount(); ++index)
        if (auto phrase = wrapper.GetPhrase(index))
            phrases.push_back(std::move(phrase));
    return phrases;
}

ComPtr<ITextPhrase> CopyOf(ITextPhrase& original, StringView text)
{
    auto copy = Create<ITextPhrase>(ITextPhrase::kProgId);
    if (copy) {
        copy->CopyPhrase(original);
        copy->put_String(text);
    }
    return copy;
}

void MergeEqualNeighbours(ITextWrapper& wrapper)
{
    const Phrases phrases = PhrasesOf(wrapper);
    // The list taken above holds references, so the phrases outlive their removal from the
    // wrapper.
    wrapper.RemoveAllPhrases();
    for (auto first = phrases.begin(); first != phrases.end();) {
        ITextPhrase& kept = **first;
        String text = kept.get_String();
        // Moves `first` past the run that matches `kept`: formats A A B A leave three phrases,
        // since the last A has no equal neighbour.
        while (++first != phrases.end() && kept.PhraseFormatSame(**first))
            text += (*first)->get_String();
        kept.put_String(text);
        wrapper.AddPhrase(kept);
    }
}

std::optional<Phrases> ParsePhrases(StringView state)
{
    const auto wrapper = Create<ITextWrapper>(ITextWrapper::kProgId);
    if (!wrapper || !wrapper->SetFromParamString(state))
        return std::nullopt;
    MergeEqualNeighbours(*wrapper);
    return PhrasesOf(*wrapper);
}

std::optional<String> StateStringOf(const Phrases& phrases)
{
    const auto wrapper = Create<ITextWrapper>(ITextWrapper::kProgId);
    if (!wrapper)
        return std::nullopt;
    for (const auto& phrase : phrases)
        if (phrase)
            wrapper->AddPhrase(*phrase);
    return wrapper->GetParamString();
}

bool DeletePhraseRange(ITextWrapper& wrapper, TextPosition first, TextPosition last)
{
    const auto start = wrapper.GetPhrase(first.phrase);
    const auto end = wrapper.GetPhrase(last.phrase);
    if (!start || !end || last < first || first.character < 0 || last.character < 0
        || first.character > std::ssize(start->get_String()))
        return false;

    const String head = start->get_String().substr(0, first.character);
    // `last` is itself deleted, hence the + 1: taking 1 through 2 from "Hello" leaves "H" and
    // "lo". The erase stops at the end of the string, so a `last` beyond it leaves an empty tail.
    const String tail = end->get_String().erase(0, static_cast<std::size_t>(last.character) + 1);
    end->put_String(tail);
    start->put_String(start == end ? head + tail : head);

    // Goes backwards so that a removal does not shift the indexes still to be visited.
    for (int index = wrapper.GetPhraseCount() - 1; index >= 0; --index) {
        const bool isInside = index > first.phrase && index < last.phrase;
        if (isInside || wrapper.GetPhrase(index)->get_String().empty())
            wrapper.RemovePhrase(index);
    }
    // `start` is still held here, so the empty text keeps its format.
    if (wrapper.GetPhraseCount() == 0)
        wrapper.AddPhrase(*start);
    return true;
}

bool InsertPhraseList(ITextWrapper& wrapper, TextPosition before, const Phrases& phrases)
{
    const auto target = wrapper.GetPhrase(before.phrase);
    if (!target || before.character < 0 || phrases.empty())
        return false;
    const String text = target->get_String();
    const bool splits = before.character > 0 && before.character < std::ssize(text);

    // Every new phrase is made first, so that a failure leaves the text whole.
    Phrases copies;
    for (const auto& phrase : phrases)
        copies.push_back(CopyOf(*phrase, phrase->get_String()));
    // Inserting "X" at 2 in "abcd" gives "ab", "X", "cd": the tail is the last of the copies and
    // so lands after them.
    if (splits)
        copies.push_back(CopyOf(*target, text.substr(before.character)));
    if (std::ranges::any_of(copies, std::logical_not()))
        return false;

    if (splits)
        target->put_String(text.substr(0, before.character));
    int index = before.character == 0 ? before.phrase : before.phrase + 1;
    for (const auto& copy : copies)
        wrapper.InsertPhrase(index++, *copy);
    // `index` has moved past the copies and now names the empty target, which they replace.
    if (before.character == 0 && text.empty())
        wrapper.RemovePhrase(index);
    return true;
}

bool InsertIntoPhrase(ITextWrapper& wrapper, TextPosition before, const Phrases& phrases)
{
    const auto target = wrapper.GetPhrase(before.phrase);
    const ComPtr<ITextPhrase> phrase = phrases.size() == 1 ? phrases.front() : nullptr;
    if (!target || !phrase || before.character < 0 || !target->PhraseFormatSame(*phrase))
        return InsertPhraseList(wrapper, before, phrases);
    String text = target->get_String();
    const String added = phrase->get_String();
    const auto at = static_cast<std::size_t>(before.character);
    // PairsAcross reads both ends of `added` and the units around `at`, so the emptiness and range
    // tests come first. 60 units and 4 more still join; 60 and 5 do not.
    if (added.empty() || at > text.size() || text.size() + added.size() > kLongestJoinedPhrase
        || PairsAcross(text, at, added))
        return InsertPhraseList(wrapper, before, phrases);
    target->put_String(text.insert(at, added));
    return true;
}

} // namespace vexal
