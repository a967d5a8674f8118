/*
 * Runs an in-place edit from opening the window to sending its result. `Open` readies the text's
 * own wrapper, clones it unless a foreign callback is given, and starts the component on it. The
 * changes asked for become commands that go to the private history, or into `group_` while a group
 * is open. `EndEdit` then compares the two wrappers' phrases into one step for the viewer's
 * transmitter. `editsCopy_` decides which wrapper is current, and a value in `menu_` means that
 * `Finish` is still due.
 */
#include "text/edit_session.h"

#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "platform/com/activation.h"
#include "platform/viewer/canvas.h"
#include "text/edit_commit.h"
#include "text/phrases.h"
#include "text/text_layout.h"

namespace vexal {
namespace {

void SetScreenScale(ITextWrapper& wrapper, double scale)
{
    if (const auto scaled = Query<ITextWrapper2>(&wrapper))
        scaled->put_ScreenScale(scale);
}

/// Leaves the wrapper with at least one phrase to type into, each with a face. Only a phrase without one gets the
/// component's default face: the faces that the reviewer chose stay.
HRESULT TidyPhrases(ITextWrapper& wrapper, FormatProperties& format)
{
    // Serves twice: its face fills phrases that have none, and it becomes the phrase to type into
    // when the wrapper has none.
    ComPtr<ITextPhrase> fresh;
    RETURN_IF_FAILED(CreateInstance(ITextPhrase::kProgId, fresh));
    for (const auto& phrase : PhrasesOf(wrapper))
        if (phrase->get_Fontface().empty())
            phrase->put_Fontface(FontOf(*fresh).face);
    MergeEqualNeighbours(wrapper);

    if (wrapper.GetPhraseCount() == 0) {
        format.ApplyToPhrase(fresh.Get());
        wrapper.AddPhrase(*fresh);
    }
    return S_OK;
}

bool HasParent(IText2D& text)
{
    return static_cast<bool>(GetObject<IUnknown>(text, &IDrawObject2D::get_Parent));
}

} // namespace

HRESULT EditSession::Open(Editor& editor, const VexalOverlay& overlay, ITextEdit* foreign, Point caret)
{
    editor_ = &editor;
    history_ = {};
    RETURN_IF_FAILED(PrepareWrapper(overlay));
    if (Failed(history_.Connect(editor_)))
        return E_FAIL;

    isGrouping_ = false;
    // An edit opened over a running one keeps the set from before both.
    if (!isOpen_)
        formatAtOpen_ = CharacterStatesOf(FormatOf(text_));
    isOpen_ = true;
    menu_.emplace(editor);
    SetScreenScale(*own_, overlay.InchToScreenScale());
    const HRESULT opened = OpenWindow(foreign, overlay.InchToScreenSpace(caret));
    // `Finish` acts only while the menu is on loan, so the loan is taken before the window opens.
    // Failures further up return before that and have no menu to give back.
    if (Failed(opened)) {
        history_ = {};
        Finish(false);
    }
    return opened;
}

HRESULT EditSession::PrepareWrapper(const VexalOverlay& overlay)
{
    const TextFrame frame = FrameOf(text_);
    FormatProperties& format = FormatOf(text_);
    FitWrapperToFrame(*own_, frame, overlay);
    own_->SetAlignment(frame.alignment);
    own_->SetFillColor(GetValue(format, &FormatProperties::GetFillColor));
    own_->SetNoFill(true);
    // Tidying may merge or add phrases, so wrapping follows it and the window is grown last. All
    // this precedes the cloning in `OpenWindow`, so that the copy starts from the tidied phrases.
    RETURN_IF_FAILED(TidyPhrases(*own_, format));
    own_->Wrap();
    GrowWindowToText(*own_, frame, overlay);
    return S_OK;
}

HRESULT EditSession::OpenWindow(ITextEdit* foreign, DevicePoint caret)
{
    // Set before `Wrapper()` is asked below, which chooses between the copy and the text's own by
    // this flag.
    editsCopy_ = foreign == nullptr;
    if (foreign)
        own_->SetTextEdit(foreign);
    else
        copy_ = own_->Clone();

    const auto edited = Query<ITextWrapper2>(Wrapper());
    Viewer* viewer = editor_->GetViewer();
    return edited ? edited->EditAt(viewer ? viewer->GetDisplayCanvas().Get() : nullptr, caret) : E_POINTER;
}

void EditSession::Stop()
{
    if (!isOpen_)
        return;
    // Holds a reference of its own, because the component may call `EndEdit` from inside
    // `StopEdit`, and that changes what `Wrapper()` returns. The `Finish` after it then finds the
    // menu already given back and does nothing.
    const auto edited = Wrapper();
    Finish(edited->StopEdit() == S_OK);
}

void EditSession::Close()
{
    // Must precede `Stop`, so that an `EndEdit` called from there skips the commit. It is never
    // cleared.
    isClosing_ = true;
    Stop();
    if (const auto copy = std::move(copy_))
        copy->SetTextEdit(nullptr);
    history_ = {};
    group_ = nullptr;
    isGrouping_ = false;
}

/// Runs once however the edit ends: the component may close its window by itself, or inside `Stop`. An edit counts as
/// committed only when its step went to the viewer's history, whatever the component answers, so that the menu offers
/// Undo only for a step that is there.
void EditSession::Finish(bool committed)
{
    const auto menu = std::exchange(menu_, std::nullopt);
    if (!menu)
        return;
    isOpen_ = editsCopy_ = false;
    if (own_) {
        // Undoes the foreign callback that `OpenWindow` may have set.
        own_->SetTextEdit(&callback_);
        SetScreenScale(*own_, ITextWrapper2::kNoScreenScale);
    }
    menu->GiveBack(committed);
}

HRESULT EditSession::EndEdit()
{
    if (!editor_)
        return E_FAIL;
    EnableSheetItems(*editor_);
    history_ = {};
    isOpen_ = false;
    // From here `Wrapper()` is the text's own again; `Commit` therefore reads `copy_` directly.
    const bool editedCopy = std::exchange(editsCopy_, false);
    if (editedCopy)
        GiveCharacterStates(FormatOf(text_), formatAtOpen_);
    // Neither case commits: an edit with a foreign callback answers E_FAIL, a copy given up by
    // `Close` answers S_OK.
    if (!editedCopy || isClosing_) {
        Finish(false);
        return editedCopy ? S_OK : E_FAIL;
    }

    const HRESULT committed = Commit();
    if (committed != S_OK)
        ViewOf(text_)->Stylize();
    ShowOutcome();
    Finish(committed == S_OK);
    // S_FALSE from `Commit` is reported as S_OK, although the menu was given back as after no
    // commit.
    return Failed(committed) ? committed : S_OK;
}

/// S_FALSE for a text of its own that was edited to nothing: it keeps what it had.
HRESULT EditSession::Commit()
{
    // On the early returns below, the step stays in `group_`, where `Group()` still hands it out.
    group_ = MakeCommitStep(text_, *own_, *copy_);
    isGrouping_ = static_cast<bool>(group_);
    Viewer* viewer = editor_->GetViewer();
    const auto transmitter = viewer ? viewer->GetTransmitter() : nullptr;
    if (!group_ || !transmitter)
        return E_FAIL;
    // A text with a parent may be committed empty; only one without a parent stops here.
    if (copy_->get_String().empty() && !HasParent(text_))
        return S_FALSE;

    isGrouping_ = false;
    // The member is emptied before the call, so that anything calling back during the sending
    // finds no step waiting.
    RETURN_IF_FAILED(transmitter->Transmit(std::exchange(group_, nullptr).Get()));
    return S_OK;
}

/// Brings the format tools and the grips back to the text as it now is.
void EditSession::ShowOutcome()
{
    // Reads the text's own phrases, not the copy's, so after an edit that was not committed the
    // tools show what the text kept.
    Query<ITextEdit2>(&callback_)->UpdateFormatsUI(PhrasesOf(*own_));
    if (UiManager* tools = editor_->GetUiManager())
        FormatOf(text_).UpdateUi(*tools);

    if (HasParent(text_))
        RedisplaySelection(editor_, true);
    else if (const auto control = ControlOf(text_))
        control->Stylize();
}

bool EditSession::Undo()
{
    return Step(&IUndoableExecutingReceiver::get_CanUndo, kUndoCommandProgId);
}

bool EditSession::Redo()
{
    return Step(&IUndoableExecutingReceiver::get_CanRedo, kRedoCommandProgId);
}

// Undo and redo are themselves commands, sent through the edit's own history. With no open edit,
// or with nothing to step to, the answer is false and nothing is sent.
bool EditSession::Step(HRESULT (IUndoableExecutingReceiver::*isPossible)(VARIANT_BOOL*), StringView progId)
{
    if (!isOpen_ || !history_.Receiver() || GetValue(*history_.Receiver(), isPossible) != VARIANT_TRUE)
        return false;
    const auto step = Create<IDataChangeCommand>(progId);
    if (!step)
        return false;
    history_.Transmit(step.Get());
    // The selection was made in the phrases as they stood before the step.
    Wrapper()->ClearEditSelection();
    return true;
}

HRESULT EditSession::StartGroup()
{
    const HRESULT made = CreateInstance(kCommandGroupProgId, group_);
    isGrouping_ = Succeeded(made);
    return made;
}

HRESULT EditSession::EndGroup()
{
    // Fails without a preceding `StartGroup`, and also once the history has been dropped at the
    // end of the edit.
    if (!isGrouping_ || !history_.Receiver())
        return E_FAIL;
    isGrouping_ = false;
    history_.Transmit(std::exchange(group_, nullptr).Get());
    return S_OK;
}

HRESULT EditSession::DeleteChars(TextPosition first, TextPosition last)
{
    return history_.Receiver() ? Send(MakeDeleteCharsCmd(Target(), first, last)) : E_FAIL;
}

HRESULT EditSession::InsertChars(TextPosition before, const Phrases& phrases)
{
    if (!history_.Receiver())
        return E_FAIL;
    // An insertion leaves something to copy, cut or delete, so all five items are turned on; an
    // empty list leaves them as they are.
    if (!phrases.empty())
        EnableClipboardItems(*editor_, {true, true, true, true, true});
    return Send(MakeInsertCharsCmd(Target(), before, phrases));
}

CharsTarget EditSession::Target() const
{
    // While the edit is open the wrapper takes precedence over the id. The pointer owns nothing;
    // it is borrowed from the member behind `Wrapper()`.
    return {.id = IdOf(&text_), .page = PageOf(text_), .wrapper = isOpen_ ? Wrapper().Get() : nullptr};
}

HRESULT EditSession::Send(const ComPtr<IDataChangeCommand>& command)
{
    if (!command)
        return E_FAIL;
    // Between `StartGroup` and `EndGroup` a command only joins the group, which is sent as a whole
    // at the end.
    return isGrouping_ ? group_->Append(command.Get()) : history_.Transmit(command.Get());
}

} // namespace vexal
