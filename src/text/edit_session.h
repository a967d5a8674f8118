#pragma once

#include "framework/control/private_transmitter.h"
#include "platform/renderer/overlay.h"
#include "text/chars_commands.h"
#include "text/edit_menu.h"
#include "text/text_formats.h"
#include "text/text_frame.h"

namespace vexal {

/// The in-place edits of one text, one after another.
///
/// The viewer's component shows a copy of the phrases and asks for each change, which runs as a command in a history
/// of the edit's own. When the window closes, the difference goes to the viewer's history as one step.
class EditSession
{
public:
    /// `callback` is the text's own, and `wrapper` holds its phrases.
    EditSession(IText2D& text, ITextEdit& callback, const ComPtr<ITextWrapper>& wrapper)
        : text_(text), callback_(callback), own_(wrapper)
    {}

    bool IsOpen() const { return isOpen_; }
    /// The copy while one is being edited, else the text's own.
    const ComPtr<ITextWrapper>& Wrapper() const { return editsCopy_ ? copy_ : own_; }
    const ComPtr<IDataChangeCommandGroup>& Group() const { return group_; }

    /// With a `foreign` callback the text's own phrases are edited, and their changes are that one's affair.
    HRESULT Open(Editor& editor, const VexalOverlay& overlay, ITextEdit* foreign, Point caret);
    /// Has the component close its window, which commits.
    void Stop();
    /// Gives an open edit up, and lets go of everything for good.
    void Close();

    /// Each answers whether it had anything to do.
    bool Undo();
    bool Redo();

    // What the component asks for.
    HRESULT StartGroup();
    HRESULT EndGroup();
    HRESULT DeleteChars(TextPosition first, TextPosition last);
    HRESULT InsertChars(TextPosition before, const Phrases& phrases);
    HRESULT EndEdit();

private:
    HRESULT PrepareWrapper(const VexalOverlay& overlay);
    HRESULT OpenWindow(ITextEdit* foreign, DevicePoint caret);
    HRESULT Commit();
    void ShowOutcome();
    void Finish(bool committed);

    bool Step(HRESULT (IUndoableExecutingReceiver::*isPossible)(VARIANT_BOOL*), StringView progId);
    CharsTarget Target() const;
    HRESULT Send(const ComPtr<IDataChangeCommand>& command);

    IText2D& text_;
    ITextEdit& callback_;
    const ComPtr<ITextWrapper>& own_;

    Editor* editor_ = nullptr;
    ComPtr<ITextWrapper> copy_;
    PrivateTransmitter history_;
    /// The changes that wait for `EndGroup`, or the step of a commit that was not sent.
    ComPtr<IDataChangeCommandGroup> group_;
    std::optional<EditMenuLoan> menu_;
    /// The window shows the format of what is selected in it through the set; the commit starts from the set as it
    /// was, so that its undo gives that back.
    CharacterStates formatAtOpen_;
    bool isGrouping_ = false;
    bool isOpen_ = false;
    bool editsCopy_ = false;
    bool isClosing_ = false;
};

} // namespace vexal
