#pragma once

#include "platform/renderer/viewport.h"
#include "platform/viewer/text_phrase.h"

#include <span>
#include <vector>

namespace vexal {

struct IVexalDisplayCanvasCOM;

// The viewer's text component, which holds, lays out and edits formatted text. Indexes count from 0, characters are
// UTF-16 units, and lengths are screen units.

using Phrases = std::vector<ComPtr<ITextPhrase>>;

/// A character of a phrase, or the place before it.
struct TextPosition
{
    LONG phrase = 0;
    LONG character = 0;

    friend constexpr auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

/// Each -1, 0 or 1: left, centre or right, and top, centre or bottom. The format property of the same name holds both
/// as one code from 0 to 8.
struct TextAlignment
{
    int horizontal = 0;
    int vertical = 0;
};

/// Which items of the edit menu the editing window has a use for.
struct ClipboardUi
{
    bool copy = false;
    bool cut = false;
    bool paste = false;
    bool selectAll = false;
    bool remove = false;
};

/// The owner of a text as the component calls it. The component changes no character itself: it asks for it here.
struct ITextEdit : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{A41F6D08-93C7-4B52-8E1A-5D72B0C9F364}");

    /// The changes between these two are one undo step, and none of them is made before the end.
    virtual HRESULT StartGroup() = 0;
    virtual HRESULT EndGroup() = 0;
    /// The editing window has closed.
    virtual HRESULT EndEdit() = 0;
    /// Both ends are deleted.
    virtual HRESULT DeleteChars(TextPosition first, TextPosition last) = 0;
    virtual HRESULT InsertChars(TextPosition before, const Phrases& phrases) = 0;
    /// That rectangle of the editing window looks different; screen units, from its top left corner.
    virtual HRESULT Invalidate(int x, int y, int width, int height) = 0;
    virtual HRESULT UpdateClipboardUI(const ClipboardUi& enabled) = 0;
    /// The format at the caret.
    virtual HRESULT UpdateFormatsUI(ITextPhrase* phrase) = 0;
    /// One width for each character of `text` in the phrase's font.
    virtual HRESULT GetCharWidths(ITextPhrase& phrase, StringView text, std::span<double> widths) = 0;
};

struct ITextEdit2 : Extends<ITextEdit>
{
    static constexpr IID kIid = Guid(u"{0D85C2F7-4E19-4A63-B7D0-39E6A8F15C24}");

    virtual HRESULT UndoTextEdit() = 0;
    virtual HRESULT RedoTextEdit() = 0;
    /// The formats in the selection.
    virtual HRESULT UpdateFormatsUI(const Phrases& phrases) = 0;
    using ITextEdit::UpdateFormatsUI;
};

/// The characters of one phrase on one line.
class ITextSubline
{
public:
    virtual ITextPhrase& get_Phrase() const = 0;
    /// Empty on an empty line.
    virtual StringView GetSublineString() const = 0;
    /// From its start to that of the next.
    virtual double GetAdvance() const = 0;

protected:
    ~ITextSubline() = default;
};

/// A line of a wrapper, valid until the next `Wrap`. Its measures leave the border out.
class ITextLine
{
public:
    virtual double GetLineHeight() const = 0;
    /// Above the bottom of the line.
    virtual double GetBaselineHeight() const = 0;
    virtual double GetLineWidth() const = 0;
    /// `kNoOwnAlignment` unless a phrase on the line has one.
    virtual int GetHorizontalAlignment() const = 0;
    virtual int GetSublineCount() const = 0;
    virtual const ITextSubline& GetSubline(int index) const = 0;

protected:
    ~ITextLine() = default;
};

/// A text: its phrases in order, and their layout.
struct ITextWrapper : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{6F2B90E4-C835-4D17-A94C-E05D7318B6FA}");
    static constexpr StringView kProgId = u"TextEdit.TextWrapper.1";

    virtual int GetPhraseCount() = 0;
    /// The phrase itself, not a copy; null when there is none at `index`.
    virtual ComPtr<ITextPhrase> GetPhrase(int index) = 0;
    virtual void AddPhrase(ITextPhrase& phrase) = 0;
    virtual void InsertPhrase(int before, ITextPhrase& phrase) = 0;
    virtual void RemovePhrase(int index) = 0;
    virtual void RemoveAllPhrases() = 0;
    /// The characters of all phrases.
    virtual String get_String() = 0;
    /// The state string: all phrases with their formats. A malformed one is refused and changes nothing.
    virtual String GetParamString() = 0;
    virtual bool SetFromParamString(StringView state) = 0;

    /// The editing window: its top left corner and its size.
    virtual void put_X(double left) = 0;
    virtual void put_Y(double top) = 0;
    virtual void put_Width(double width) = 0;
    virtual void put_Height(double height) = 0;
    virtual void put_MinHeight(double height) = 0;
    /// While the width is locked, lines break at the object's width less the border on both sides.
    virtual void put_ObjectWidth(double width) = 0;
    virtual void put_BorderThickness(double thickness) = 0;
    virtual bool get_WidthLocked() = 0;
    virtual void put_WidthLocked(bool locked) = 0;
    /// Screen units a point.
    virtual void put_Zoom(double zoom) = 0;

    /// Breaks the text into lines. The four after it answer from the last call, whatever has changed since.
    virtual void Wrap() = 0;
    virtual int GetLineCount() = 0;
    virtual const ITextLine& GetLine(int index) = 0;
    virtual double GetLongestWidth() = 0;
    virtual double GetTextHeight() = 0;

    /// In an edit these format the selection, or without one what is typed next; outside an edit, the whole text.
    virtual HRESULT SetFontFace(StringView face) = 0;
    virtual HRESULT SetFontSize(int points) = 0;
    virtual HRESULT SetBold(bool bold) = 0;
    virtual HRESULT SetItalic(bool italic) = 0;
    virtual HRESULT SetUnderline(bool underline) = 0;
    virtual HRESULT SetTextColor(ULONG rgba) = 0;
    /// The look of the editing window.
    virtual HRESULT SetAlignment(TextAlignment alignment) = 0;
    virtual HRESULT SetFillColor(ULONG rgba) = 0;
    virtual HRESULT SetNoFill(bool noFill) = 0;

    /// Holds no reference: the owner takes itself out with null before it goes.
    virtual void SetTextEdit(ITextEdit* owner) = 0;
    /// A copy with phrases of its own and the same geometry and owner, not being edited.
    virtual ComPtr<ITextWrapper> Clone() = 0;
    /// Closes the editing window and answers as the owner's `EndEdit` does; S_FALSE when none was open.
    virtual HRESULT StopEdit() = 0;
    /// The rest fail outside an edit.
    virtual HRESULT Copy() = 0;
    virtual HRESULT Cut() = 0;
    virtual HRESULT Paste() = 0;
    virtual HRESULT SelectAll() = 0;
    virtual HRESULT DeleteSelection() = 0;
    /// The text has changed behind the window's back, as by an undo.
    virtual HRESULT ClearEditSelection() = 0;
    /// Gives the window the keyboard.
    virtual HRESULT SetEditorFocus() = 0;
};

struct ITextWrapper2 : Extends<ITextWrapper>
{
    static constexpr IID kIid = Guid(u"{F8742F42-505E-479B-BC60-6E11C9A7A1E5}");
    static constexpr double kNoScreenScale = -1;

    /// Opens the editing window over `canvas`, with the caret nearest to that pixel.
    virtual HRESULT EditAt(IVexalDisplayCanvasCOM* canvas, DevicePoint caret) = 0;
    /// The screen units an inch that an edit is laid out in; negative when there is none.
    virtual void put_ScreenScale(double scale) = 0;
    virtual double get_ScreenScale() = 0;
};

} // namespace vexal
