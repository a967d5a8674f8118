#pragma once

#include "host/text/edit_window.h"
#include "host/text/text_phrase.h"

#include <functional>

namespace vexal::host {

enum class Key
{
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
};

using FormatChange = std::function<void(ITextPhrase&)>;

/// The caret, selection and keyboard of one in-place edit. It changes nothing itself: it asks the text's owner, whose
/// commands split and drop phrases as they go. So the caret is an offset into the whole text.
///
/// Whenever it acts, the layout holds the phrases as they are: every change is made by a command, which wraps them
/// again, and every action ends by wrapping them. So positions are found in the layout.
class TextEditor
{
public:
    /// `wrapper` must have been wrapped into `layout`, and have a phrase.
    TextEditor(ITextWrapper& wrapper, ITextEdit& owner, TextLayout& layout, const WindowStyle& style, VexalScene& scene,
               DevicePoint caret);

    /// Tells the owner and the window how things stand.
    void Refresh();

    /// One keystroke, and so one undo step, for each character.
    void Type(StringView text);
    /// With Shift the caret keys select.
    void Press(Key key);

    void SelectAll();
    void DeleteSelection() { Replace(Selection(), {}); }
    /// Each answers whether there was anything to take.
    bool Copy() const;
    bool Cut();
    bool Paste();
    /// Formats the selection, or without one what is typed next.
    void ChangeFormat(const FormatChange& change);
    /// Puts the caret behind what an undo or redo has changed.
    void FollowChange();

private:
    TextRange Selection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }
    /// The character at `offset`, which must exist.
    TextPosition PositionOf(std::size_t offset) const;
    Phrases CopyOf(TextRange range) const;
    /// An empty phrase in the format of what is typed next.
    ComPtr<ITextPhrase> TypingFormat() const;

    /// Wraps the phrases, and brings `text_` up to them.
    void Settle();
    void Insert(StringView text);
    void Replace(TextRange range, const Phrases& phrases);
    void Exchange(TextRange range, const Phrases& phrases);
    void MoveCaret(std::size_t to);
    void Select(std::size_t anchor, std::size_t caret);
    /// The same, once settled.
    void Place(std::size_t anchor, std::size_t caret);

    ITextWrapper& wrapper_;
    ITextEdit& owner_;
    TextLayout& layout_;
    EditWindow window_;
    String text_; ///< as it was after the last action
    std::size_t caret_;
    std::size_t anchor_;
    ComPtr<ITextPhrase> chosenFormat_; ///< until the caret moves
};

} // namespace vexal::host
