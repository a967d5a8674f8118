#include "text/chars_commands.h"

#include "framework/model/model_access.h"
#include "platform/com/activation.h"
#include "text/phrases.h"

namespace vexal {
namespace {

Param TargetParam(const CharsTarget& target, ParamId idParam, ParamId wrapperParam)
{
    return target.wrapper ? Param{wrapperParam, Variant::ByRef<ITextWrapper>(target.wrapper)}
                          : Param{idParam, target.id};
}

/// While this lives, the text is off the sheet; it is drawn anew at the end.
class Hidden
{
public:
    Hidden(const CommandContext& context, IDrawObject2D* text)
    {
        if (text)
            view_.emplace(context, *text, HiddenView::Then::ShowItsCallout);
    }

private:
    std::optional<HiddenView> view_;
};

/// The state string of the phrases [begin, end), as they are; none when the component makes no wrapper for it.
std::optional<String> StateOfPhrases(ITextWrapper& wrapper, int begin, int end)
{
    Phrases phrases;
    for (int index = begin; index < end; ++index)
        phrases.push_back(wrapper.GetPhrase(index));
    return StateStringOf(phrases);
}

/// The phrases of a state string as the component reads it, neighbours of the same format left apart.
Phrases PhrasesOfState(StringView state)
{
    const auto wrapper = Create<ITextWrapper>(ITextWrapper::kProgId);
    return wrapper && wrapper->SetFromParamString(state) ? PhrasesOf(*wrapper) : Phrases();
}

} // namespace

bool CharsCommandImpl::ReadTarget(const Params& params, ParamId idParam, ParamId wrapperParam, ParamId pageParam)
{
    if (!params.RequireText(pageParam))
        return false;
    const bool hasId = ReadAddress(params, idParam, pageParam);
    const Variant* wrapper = params.Find(idParam) ? nullptr : params.Find(wrapperParam);
    givenWrapper_ = wrapper ? InterfaceIn<ITextWrapper>(*wrapper) : nullptr; // any object may come here
    return hasId || givenWrapper_;
}

CharsCommandImpl::Target CharsCommandImpl::FindTarget(const CommandContext& context) const
{
    if (givenWrapper_)
        return {context.QueryHostPage(address_.page) ? givenWrapper_ : nullptr, nullptr};
    const auto text = context.FindMarkup<IText2DModify>(address_);
    if (!text)
        return {};
    return {GetObject<ITextWrapper>(*text, &IText2DModify::get_TextWrapper), Query<IDrawObject2D>(text)};
}

bool CharsCommandImpl::Apply(const CommandContext& context)
{
    const Target target = FindTarget(context);
    if (!target.wrapper && !givenWrapper_)
        NotesAbsence(context);
    if (!target.wrapper)
        return false;
    const Hidden hidden(context, target.text.Get());
    const int count = target.wrapper->GetPhraseCount();
    Reach reach{0, count};
    std::optional<String> rewritten;
    if (givenWrapper_) {
        const Reach wanted = ReachIn(*target.wrapper);
        reach.begin = std::clamp(wanted.begin, 0, count);
        reach.end = std::clamp(wanted.end, reach.begin, count);
        rewritten = StateOfPhrases(*target.wrapper, reach.begin, reach.end);
    }
    const bool keepsWhole = !rewritten;
    String before = keepsWhole ? target.wrapper->GetParamString() : std::move(*rewritten);
    CharacterStates formatBefore = target.text ? CharacterStatesOf(FormatOf(*target.text)) : CharacterStates();
    if (!Change(*target.wrapper))
        return false;
    before_ = std::move(before);
    keepsWholeText_ = keepsWhole;
    countAfter_ = target.wrapper->GetPhraseCount();
    rewritten_ = {reach.begin, reach.end + countAfter_ - count};
    formatBefore_ = std::move(formatBefore);
    target.wrapper->Wrap();
    ShowFormatOfPhrases(target);
    return true;
}

/// The set of a text named by its id shows what its phrases now hold, so that a text made uniform again carries no
/// mark and the format tools show the size that the text has.
void CharsCommandImpl::ShowFormatOfPhrases(const Target& target)
{
    if (const auto text = Query<ITextEdit2>(target.text))
        text->UpdateFormatsUI(PhrasesOf(*target.wrapper));
}

/// Drawing may have split phrases since the Undo, and the positions count in the phrases as they were.
bool CharsCommandImpl::Reapply(const CommandContext& context)
{
    const Target target = FindTarget(context);
    if (!target.wrapper)
        return false;
    const Hidden hidden(context, target.text.Get());
    if (keepsWholeText_)
        target.wrapper->SetFromParamString(before_);
    Change(*target.wrapper);
    target.wrapper->Wrap();
    if (target.text)
        GiveCharacterStates(FormatOf(*target.text), formatAfter_);
    return true;
}

/// Gives the phrases that the change rewrote back their place. A wrapper that something else changed meanwhile is left
/// alone rather than patched in the wrong place.
void CharsCommandImpl::GiveBackRewritten(ITextWrapper& wrapper) const
{
    if (wrapper.GetPhraseCount() != countAfter_)
        return;
    const Phrases before = PhrasesOfState(before_);
    for (int index = rewritten_.begin; index < rewritten_.end; ++index)
        wrapper.RemovePhrase(rewritten_.begin);
    int at = rewritten_.begin;
    for (const auto& phrase : before)
        wrapper.InsertPhrase(at++, *phrase);
}

void CharsCommandImpl::Revert(const CommandContext& context)
{
    const Target target = FindTarget(context);
    if (!target.wrapper)
        return;
    const Hidden hidden(context, target.text.Get());
    // Taken while the phrases are still those of the change: reading the set of a text marks what its phrases mix.
    if (target.text)
        formatAfter_ = CharacterStatesOf(FormatOf(*target.text));
    if (keepsWholeText_)
        target.wrapper->SetFromParamString(before_);
    else
        GiveBackRewritten(*target.wrapper);
    target.wrapper->Wrap();
    if (target.text)
        GiveCharacterStates(FormatOf(*target.text), formatBefore_);
}

bool CDeleteCharsCmd::ReadParams(const Params& params)
{
    return ReadTarget(params, DeleteCharsCmd_Param_ID, DeleteCharsCmd_Param_Wrapper, DeleteCharsCmd_Param_Page)
           && params.Require(DeleteCharsCmd_Param_StartPhrase, first_.phrase)
           && params.Require(DeleteCharsCmd_Param_EndPhrase, last_.phrase)
           && params.Require(DeleteCharsCmd_Param_StartChar, first_.character)
           && params.Require(DeleteCharsCmd_Param_EndChar, last_.character);
}

bool CDeleteCharsCmd::Change(ITextWrapper& wrapper) const
{
    return DeletePhraseRange(wrapper, first_, last_);
}

/// The range, and every empty phrase, which the deletion drops wherever it stands.
CharsCommandImpl::Reach CDeleteCharsCmd::ReachIn(ITextWrapper& wrapper) const
{
    Reach reach{first_.phrase, last_.phrase + 1};
    for (int index = 0; index < wrapper.GetPhraseCount(); ++index) {
        if (const auto phrase = wrapper.GetPhrase(index); phrase && phrase->get_String().empty()) {
            reach.begin = std::min(reach.begin, index);
            reach.end = std::max(reach.end, index + 1);
        }
    }
    return reach;
}

bool CInsertCharsCmd::ReadParams(const Params& params)
{
    String state;
    if (!ReadTarget(params, InsertCharsCmd_Param_ID, InsertCharsCmd_Param_Wrapper, InsertCharsCmd_Param_Page)
        || !params.Require(InsertCharsCmd_Param_Phrase, position_.phrase)
        || !params.Require(InsertCharsCmd_Param_Char, position_.character)
        || !params.Require(InsertCharsCmd_Param_Phrases, state))
        return false;
    phrases_ = ParsePhrases(state).value_or(Phrases());
    return true;
}

/// The phrases of an edit's wrapper are merged when the edit ends, so that what is typed may go into its neighbour at
/// once; those of a text named by its id are kept as they come.
bool CInsertCharsCmd::Change(ITextWrapper& wrapper) const
{
    return EditsAWrapper() ? InsertIntoPhrase(wrapper, position_, phrases_)
                           : InsertPhraseList(wrapper, position_, phrases_);
}

/// The phrase at the insertion, which may be split or, empty, replaced.
CharsCommandImpl::Reach CInsertCharsCmd::ReachIn(ITextWrapper&) const
{
    return {position_.phrase, position_.phrase + 1};
}

ComPtr<IDataChangeCommand> MakeDeleteCharsCmd(const CharsTarget& target, TextPosition first, TextPosition last)
{
    return MakeCommand(classes::DeleteCharsCmd,
                       {TargetParam(target, DeleteCharsCmd_Param_ID, DeleteCharsCmd_Param_Wrapper),
                        {DeleteCharsCmd_Param_StartPhrase, first.phrase},
                        {DeleteCharsCmd_Param_EndPhrase, last.phrase},
                        {DeleteCharsCmd_Param_StartChar, first.character},
                        {DeleteCharsCmd_Param_EndChar, last.character},
                        {DeleteCharsCmd_Param_Page, target.page}});
}

ComPtr<IDataChangeCommand> MakeInsertCharsCmd(const CharsTarget& target, TextPosition before, const Phrases& phrases)
{
    const auto state = StateStringOf(phrases);
    if (!state)
        return nullptr;
    return MakeCommand(classes::InsertCharsCmd,
                       {TargetParam(target, InsertCharsCmd_Param_ID, InsertCharsCmd_Param_Wrapper),
                        {InsertCharsCmd_Param_Phrase, before.phrase},
                        {InsertCharsCmd_Param_Char, before.character},
                        {InsertCharsCmd_Param_Phrases, *state},
                        {InsertCharsCmd_Param_Page, target.page}});
}

} // namespace vexal
