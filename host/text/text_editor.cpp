/*
 * Turns keys, typing, clipboard actions and format changes into insert and delete commands on the
 * text's owner, and keeps the caret and selection in step with the outcome. An edit goes through
 * Replace, which sends the commands, settles the wrapped text into `text_` and places the caret. A
 * mere caret move settles and places without a command. Placing ends in Refresh, which paints the
 * window and reports the state of clipboard and formats to the owner. Offsets are valid only
 * against settled text, so settling comes before placing.
 */
#include "host/text/text_editor.h"

#include "platform/system/services.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexal::host {
namespace {

/// A window's pixel, held within what an int can count: a huge text edits in a window as huge.
int PixelOf(double position)
{
    // Both limits of int are exact as doubles, so a clamped value always fits the cast. Infinities
    // and NaN become 0.
    constexpr double kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    return static_cast<int>(std::isfinite(position) ? std::clamp(position, kLeast, kMost) : 0);
}

} // namespace

TextEditor::TextEditor(ITextWrapper& wrapper, ITextEdit& owner, TextLayout& layout, const WindowStyle& style,
                       VexalScene& scene, DevicePoint caret)
    : wrapper_(wrapper), owner_(owner), layout_(layout), window_(scene, style, layout), text_(layout.Text()),
      caret_(window_.OffsetAt(caret, text_)), anchor_(caret_)
{
    // `text_` has just been copied whole, so a change noted earlier is already in it.
    layout_.TakeChangeStart();
}

void TextEditor::Refresh()
{
    const TextRange selection = Selection();
    window_.Paint(selection);
    const WindowStyle& style = window_.Style();
    owner_.Invalidate(PixelOf(style.topLeft.x), PixelOf(style.topLeft.y), PixelOf(std::ceil(style.width)),
                      PixelOf(std::ceil(style.height)));

    const bool hasSelection = !selection.IsEmpty();
    owner_.UpdateClipboardUI({.copy = hasSelection,
                              .cut = hasSelection,
                              .paste = ClipboardHasText(),
                              .selectAll = !text_.empty(),
                              .remove = hasSelection});
    // An owner without ITextEdit2 falls to the other branch even with a selection, and is then
    // told the format of its first character.
    if (const auto owner = hasSelection ? Query<ITextEdit2>(&owner_) : nullptr)
        owner->UpdateFormatsUI(CopyOf(selection));
    else
        owner_.UpdateFormatsUI(TypingFormat().Get());
}

void TextEditor::Type(StringView text)
{
    for (std::size_t at = 0; at < text.size(); at = NextStop(text, at))
        Insert(text.substr(at, NextStop(text, at) - at));
}

void TextEditor::Press(Key key)
{
    const TextRange selection = Selection();
    const LineSpan line = layout_.Lines()[LineAt(layout_, caret_)].span;
    const bool leavesSelection = !selection.IsEmpty() && !IsShiftDown();
    switch (key) {
    case Key::Enter: return Insert(u"\n");
    case Key::Backspace:
        return Replace(selection.IsEmpty() ? TextRange{PreviousStop(text_, caret_), caret_} : selection, {});
    case Key::Delete: return Replace(selection.IsEmpty() ? TextRange{caret_, NextStop(text_, caret_)} : selection, {});
    // Without Shift, an arrow key collapses a selection to its edge on that side: from 3 to 7,
    // Left goes to 3 and Right to 7.
    case Key::Left: return MoveCaret(leavesSelection ? selection.begin : PreviousStop(text_, caret_));
    case Key::Right: return MoveCaret(leavesSelection ? selection.end : NextStop(text_, caret_));
    case Key::Home: return MoveCaret(line.begin);
    case Key::End: return MoveCaret(line.end);
    }
}

void TextEditor::SelectAll()
{
    Select(0, text_.size());
}

bool TextEditor::Copy() const
{
    const auto [begin, end] = Selection();
    if (begin == end)
        return false;
    Services().clipboardText = text_.substr(begin, end - begin);
    owner_.UpdateClipboardUI({true, true, true, true, true});
    return true;
}

bool TextEditor::Cut()
{
    // Copying comes first, since it reads the selection that the deletion then removes.
    if (!Copy())
        return false;
    DeleteSelection();
    return true;
}

bool TextEditor::Paste()
{
    const String text = Services().clipboardText.value_or(u"");
    if (!text.empty())
        Insert(text);
    return !text.empty();
}

/// The selection is exchanged for a formatted copy, so that the change is an undo step like any other.
void TextEditor::ChangeFormat(const FormatChange& change)
{
    if (Selection().IsEmpty()) {
        // TypingFormat starts from a format already chosen, so choosing bold and then italic gives
        // both. Refresh is called rather than Select, which would drop the choice.
        chosenFormat_ = TypingFormat();
        change(*chosenFormat_);
        return Refresh();
    }
    const Phrases phrases = CopyOf(Selection());
    for (const auto& phrase : phrases)
        change(*phrase);
    Exchange(Selection(), phrases);
    // Only formats changed, so the old offsets still hold, and the selection keeps its direction.
    Select(anchor_, caret_);
}

void TextEditor::FollowChange()
{
    // `text_` still holds the text before the undo or redo, as nothing has settled since;
    // comparing the two shows where the change lies.
    const String now = wrapper_.get_String();
    const std::size_t sameStart = std::ranges::mismatch(now, text_).in1 - now.begin();
    // The comparison from the back stops at the shared start, so that no character counts for both
    // ends. From "abc" to "abXc" the start shares 2 and the end 1, which makes `behind` 3, just
    // after the X.
    const auto [sameEnd, ignored] =
        std::mismatch(now.rbegin(), now.rend() - static_cast<std::ptrdiff_t>(sameStart), text_.rbegin(),
                      text_.rend() - static_cast<std::ptrdiff_t>(sameStart));
    const std::size_t behind = now.rend() - sameEnd;
    // Equal texts mean that at most formats changed, and the caret stays. Otherwise it goes to the
    // stop after the last changed unit, so that it does not land inside a character.
    const std::size_t caret = now == text_ ? caret_ : behind == 0 ? 0 : NextStop(now, behind - 1);
    Select(caret, caret);
}

TextPosition TextEditor::PositionOf(std::size_t offset) const
{
    return layout_.PositionOf(offset);
}

Phrases TextEditor::CopyOf(TextRange range) const
{
    Phrases copies;
    // Each phrase gives its overlap with the range. With phrases "ab" and "cde", the range 1 to 4
    // yields "b" and "cd", each in its own format.
    for (std::size_t index = 0, start = 0; start < range.end; ++index) {
        const auto phrase = wrapper_.GetPhrase(static_cast<int>(index));
        const std::size_t from = std::max(start, range.begin);
        start += phrase->get_String().size();
        if (const std::size_t to = std::min(start, range.end); from < to)
            copies.push_back(NewPhrase(text_.substr(from, to - from), TextPhrase::Format::Of(*phrase)));
    }
    return copies;
}

/// That of the first selected character, else of the one before the caret.
ComPtr<ITextPhrase> TextEditor::TypingFormat() const
{
    const auto [begin, end] = Selection();
    const LONG index = text_.empty() ? 0 : PositionOf(begin == end && begin > 0 ? begin - 1 : begin).phrase;
    // A new phrase is made, so callers can change it without touching the text.
    return NewPhrase({}, TextPhrase::Format::Of(chosenFormat_ ? *chosenFormat_ : *wrapper_.GetPhrase(index)));
}

void TextEditor::Insert(StringView text)
{
    // Taken before Replace, which ends by dropping the chosen format. The next character still
    // gets it, from the one just inserted before the caret.
    const auto phrase = TypingFormat();
    phrase->put_String(text);
    Replace(Selection(), {phrase});
}

void TextEditor::Replace(TextRange range, const Phrases& phrases)
{
    // The caret is found from the end, which needs no knowledge of what the owner really inserted.
    // Replacing 3 to 5 of 10 characters by 4 leaves a tail of 5 and a length of 12, so the caret
    // lands at 7.
    const std::size_t tail = text_.size() - range.end;
    Exchange(range, phrases);
    Settle();
    const std::size_t caret = text_.size() - std::min(tail, text_.size());
    Place(caret, caret);
}

/// Nothing in a group happens before its end. Inserting behind the range first leaves the range's positions true.
void TextEditor::Exchange(TextRange range, const Phrases& phrases)
{
    TextPosition behind;
    if (range.end > 0) {
        // PositionOf needs an existing character, and `range.end` may be the end of the text. So
        // the place is found as one past the character before it.
        behind = PositionOf(range.end - 1);
        ++behind.character;
    }
    // Inserting and deleting together form one group, and so one undo step. If the group cannot
    // start, neither is asked for.
    const bool isTwofold = !range.IsEmpty() && !phrases.empty();
    if (isTwofold && Failed(owner_.StartGroup()))
        return;
    if (!phrases.empty())
        owner_.InsertChars(behind, phrases);
    if (!range.IsEmpty())
        owner_.DeleteChars(PositionOf(range.begin), PositionOf(range.end - 1));
    if (isTwofold)
        owner_.EndGroup();
}

/// Only what may have changed is copied, so that a keystroke at the end copies its phrase and not the text.
void TextEditor::Settle()
{
    // Wrapping updates the layout, and only then does it know where the text changed.
    wrapper_.Wrap();
    if (const auto start = layout_.TakeChangeStart()) {
        // With "abcd" here, "abXcd" in the layout and a start of 2, "ab" is kept and "Xcd"
        // appended.
        text_.resize(std::min({*start, text_.size(), layout_.Text().size()}));
        text_ += layout_.Text().substr(text_.size());
    }
}

void TextEditor::MoveCaret(std::size_t to)
{
    Select(IsShiftDown() ? anchor_ : to, to);
}

void TextEditor::Select(std::size_t anchor, std::size_t caret)
{
    Settle();
    Place(anchor, caret);
}

void TextEditor::Place(std::size_t anchor, std::size_t caret)
{
    // Offsets are held within the settled text, which may have become shorter. The chosen format
    // must go before Refresh, which reports the typing format.
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    chosenFormat_ = nullptr;
    Refresh();
}

} // namespace vexal::host
