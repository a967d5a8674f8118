/*
 * Builds the group of commands that a finished edit sends as one step. Three helpers append to one
 * list in turn: the new name, the refit of the callout and the box, and the exchange of phrases. A
 * command that could not be made enters the list as null, and the loop at the end then gives up
 * the whole group, so a caller gets a full step or none.
 */
#include "text/edit_commit.h"

#include "framework/model/model_access.h"
#include "text/chars_commands.h"
#include "text/phrases.h"
#include "text/text_layout.h"

namespace vexal {
namespace {

using Commands = std::vector<ComPtr<IDataChangeCommand>>;

/// The text, or else its callout; null when neither is a markup.
ComPtr<IDrawObject2D> RecordOwnerOf(IText2D& text)
{
    if (IsMarkup(text))
        return &text;
    const auto parent = GetObject<IDrawObject2D>(text, &IDrawObject2D::get_Parent);
    return parent && IsMarkup(*parent) ? parent : nullptr;
}

// The id is that of the record's owner, which may be the callout, while the page is read from the
// text. Without an owner no command is added and the step goes on; that is not a failure.
void AddRenaming(Commands& commands, IText2D& text, ITextWrapper& edited)
{
    if (const auto owner = RecordOwnerOf(text))
        commands.push_back(
            MakeCommand(classes::UpdateMetaDataCmd, {{Cmd_Param_ID, IdOf(owner.Get())},
                                                     {Cmd_Param_Page, PageOf(text)},
                                                     {UpdateMetaDataCmd_Param_Field, u"Name"},
                                                     {UpdateMetaDataCmd_Param_Value, edited.get_String()}}));
}

/// The box around the lines as they were broken in the editing window.
TextBox BoxAround(IText2D& text, ITextWrapper& edited)
{
    // A local, so it lasts through the measuring and ends before `AddRefit` reads the width lock.
    const WidthLockOverride unlocked(edited, false);
    return AutosizedBoxOf(text, edited);
}

void AddRefit(Commands& commands, IText2D& text, ITextWrapper& edited, IControlFeedBack& control)
{
    const TextFrame before = FrameOf(text);
    const double angle = AngleOf(text);
    TextBox box = BoxAround(text, edited);
    const TextBox shown = KeptInPlace(before, box, angle);
    ComPtr<IDataChangeCommand> calloutRefit;
    // The callout is asked with the box as measured, before a locked width is applied below. A
    // failure or an empty answer adds nothing and does not stop the commit.
    if (Succeeded(control.ComponentResized(shown.Centre().x, shown.Centre().y, shown.width, shown.height, &text,
                                           calloutRefit.Out()))
        && calloutRefit)
        commands.push_back(calloutRefit);

    // A width that may not grow keeps the box where it was across, so that a text aligned right or centred does not
    // creep sideways with each edit.
    if (edited.get_WidthLocked() && box.width > before.box.width) {
        // With an old box at x 10 and width 100 and a measured width of 130, x goes back to 10 and
        // the width to 100; the measured height stays.
        box.x = before.box.x;
        box.width = before.box.width;
    }
    // Placed anew from `box`, since `shown` was worked out before x and width may have been reset.
    box = KeptInPlace(before, box, angle);
    commands.push_back(MakeCommand(classes::ModifyTextCmd, {{Cmd_Param_ID, IdOf(&text)},
                                                            {Cmd_Param_Page, PageOf(text)},
                                                            {ModifyTextCmd_Param_X, box.x},
                                                            {ModifyTextCmd_Param_Y, box.y},
                                                            {ModifyTextCmd_Param_Width, box.width},
                                                            {ModifyTextCmd_Param_Height, box.height},
                                                            {ModifyTextCmd_Param_Leave_WL_MH, Variant::Bool(false)}}));
}

bool HasContent(ITextWrapper& wrapper)
{
    // A single empty phrase counts as no content, but two phrases count even when both are empty.
    return wrapper.GetPhraseCount() > 1 || !wrapper.get_String().empty();
}

// The target carries no wrapper, so both commands address the text by its id. The deletion goes
// first, so that the insertion at {0, 0} does not mix with the old phrases.
void AddExchange(Commands& commands, IText2D& text, ITextWrapper& own, ITextWrapper& edited)
{
    const CharsTarget target{.id = IdOf(&text), .page = PageOf(text)};
    if (HasContent(own)) {
        const int last = own.GetPhraseCount() - 1;
        // The end position is the last phrase and its length: for "ab" and "cde" the range runs
        // from {0, 0} to {1, 3}.
        const auto length = static_cast<LONG>(own.GetPhrase(last)->get_String().size());
        commands.push_back(MakeDeleteCharsCmd(target, {0, 0}, {last, length}));
    }
    if (HasContent(edited))
        commands.push_back(MakeInsertCharsCmd(target, {0, 0}, PhrasesOf(edited)));
}

} // namespace

ComPtr<IDataChangeCommandGroup> MakeCommitStep(IText2D& text, ITextWrapper& own, ITextWrapper& edited)
{
    const auto control = Query<IControlFeedBack>(ControlOf(text));
    auto step = MakeGroup();
    if (!control || !step)
        return nullptr;

    Commands commands;
    AddRenaming(commands, text, edited);
    AddRefit(commands, text, edited, *control);
    AddExchange(commands, text, own, edited);
    for (const auto& command : commands)
        if (!command || Failed(step->Append(command.Get())))
            return nullptr;
    return step;
}

} // namespace vexal
