#pragma once

#include "framework/commands/command_impl.h"
#include "interfaces/text.h"
#include "platform/viewer/text_component.h"
#include "text/text_formats.h"

namespace vexal {

/// Changes the characters of a text, named by its id, or of a wrapper that is being edited. A text named by its id is
/// drawn anew, its set shows the size, colour and bold of its new phrases, and Undo and Redo give the set back with the
/// phrases; drawing a wrapper is left to the edit that sent the command.
///
/// For Undo it keeps the whole text of a text named by its id, whose phrases its drawing may split between the steps.
/// A given wrapper changes only by its edit's commands, undone in turn, so of it only the phrases that the change
/// rewrote are kept: typing costs what each keystroke changed, however long the text grows.
class CharsCommandImpl : public GeomCommandImpl
{
protected:
    using GeomCommandImpl::GeomCommandImpl;

    /// The phrases [begin, end) that `Change` may rewrite: those before stay as they are, those behind only move.
    struct Reach
    {
        int begin = 0;
        int end = 0;
    };

    bool ReadTarget(const Params& params, ParamId idParam, ParamId wrapperParam, ParamId pageParam);
    /// Whether the target is a wrapper that is being edited, rather than a text named by its id.
    bool EditsAWrapper() const { return static_cast<bool>(givenWrapper_); }
    /// False when it changed nothing.
    virtual bool Change(ITextWrapper& wrapper) const = 0;
    virtual Reach ReachIn(ITextWrapper& wrapper) const = 0;

private:
    bool Apply(const CommandContext& context) final;
    bool Reapply(const CommandContext& context) final;
    void Revert(const CommandContext& context) final;

    struct Target
    {
        ComPtr<ITextWrapper> wrapper;
        ComPtr<IDrawObject2D> text; ///< null for a given wrapper
    };
    Target FindTarget(const CommandContext& context) const;
    static void ShowFormatOfPhrases(const Target& target);
    void GiveBackRewritten(ITextWrapper& wrapper) const;

    ComPtr<ITextWrapper> givenWrapper_;
    /// The state string of the whole text, or of the phrases that the change rewrote from `rewritten_.begin` on.
    String before_;
    bool keepsWholeText_ = true;
    /// Where the phrases that the change made stand, while it is done; of a given wrapper only.
    Reach rewritten_;
    int countAfter_ = 0;
    /// The set of a text named by its id, as this found it, and as it was when this was undone.
    CharacterStates formatBefore_;
    CharacterStates formatAfter_;
};

class CDeleteCharsCmd : public CharsCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::DeleteCharsCmd;

    CDeleteCharsCmd() : CharsCommandImpl(DeleteCharsCmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    bool Change(ITextWrapper& wrapper) const override;
    Reach ReachIn(ITextWrapper& wrapper) const override;

    TextPosition first_;
    TextPosition last_;
};

class CInsertCharsCmd : public CharsCommandImpl
{
public:
    static constexpr const ClassInfo& kClass = classes::InsertCharsCmd;

    CInsertCharsCmd() : CharsCommandImpl(InsertCharsCmd_Param_Page) {}

private:
    bool ReadParams(const Params& params) override;
    bool Change(ITextWrapper& wrapper) const override;
    Reach ReachIn(ITextWrapper& wrapper) const override;

    TextPosition position_;
    Phrases phrases_;
};

/// What a command is to change: `wrapper`, or without one the phrases of the text `id`.
struct CharsTarget
{
    MarkupId id = 0;
    String page;
    ITextWrapper* wrapper = nullptr;
};

/// Null when it cannot be made.
ComPtr<IDataChangeCommand> MakeDeleteCharsCmd(const CharsTarget& target, TextPosition first, TextPosition last);
ComPtr<IDataChangeCommand> MakeInsertCharsCmd(const CharsTarget& target, TextPosition before, const Phrases& phrases);

} // namespace vexal
