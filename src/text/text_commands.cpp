/*
 * Holds two commands: one builds a new text from parameters, the other changes the box, angle and
 * size rules of an existing text and can put them back. For a new text, ReadParams collects the
 * values, Build fills the model and grows the box to a least size, and OnPlaced adds the record.
 * For a change, Apply saves the present state, Changed derives the new one, and Assign writes it;
 * Revert uses Assign with the saved state.
 */
#include "text/text_commands.h"

#include "framework/model/model_access.h"
#include "interfaces/markup_types.h"
#include "platform/com/activation.h"
#include "text/phrases.h"
#include "text/text_layout.h"

namespace vexal {
namespace {

ComPtr<ITextWrapper> WrapperOf(IText2D& text)
{
    const auto modifiable = Query<IText2DModify>(&text);
    return modifiable ? GetObject<ITextWrapper>(*modifiable, &IText2DModify::get_TextWrapper) : nullptr;
}

/// The text as a record shows it, on one line.
String OnOneLine(String text)
{
    std::ranges::replace(text, u'\r', u' ');
    std::ranges::replace(text, u'\n', u' ');
    // For a blank text the search gives npos, and npos + 1 is 0, so the whole string is erased. A
    // line end of \r\n inside the text has become two spaces.
    return text.erase(text.find_last_not_of(u" \t\v\f") + 1);
}

} // namespace

bool CCreateTextCmd::ReadParams(const Params& params)
{
    auto phrases = ParsePhrases(params.Text(CreateTextCmd_Param_Phrases).value_or(u""));
    if (!phrases || !params.RequireText(Cmd_Param_Page) || !ReadAddress(params) || !ReadLevel(params)
        || !params.Require(CreateTextCmd_Param_X, box_.x) || !params.Require(CreateTextCmd_Param_Y, box_.y))
        return false;

    // Stored once the required parameters have been found. The ones below have defaults, and a
    // width or height of 0 is enlarged in Build.
    phrases_ = std::move(*phrases);
    box_.width = params.Number(CreateTextCmd_Param_Width).value_or(0);
    box_.height = params.Number(CreateTextCmd_Param_Height).value_or(0);
    minHeight_ = params.Number(CreateTextCmd_Param_MinHeight).value_or(1);
    margin_ = params.Number(CreateTextCmd_Param_Margin).value_or(0);
    angle_ = params.Number(TextCmd_Param_Angle).value_or(0);
    rounded_ = params.Flag(CreateTextCmd_Param_Rounded).value_or(VARIANT_FALSE);
    widthLocked_ = params.Flag(CreateTextCmd_Param_Width_Locked).value_or(VARIANT_FALSE) != VARIANT_FALSE;
    isMarkup_ = ReadIsMarkup(params, CreateTextCmd_Param_IsMarkup, u"") == VARIANT_TRUE;
    ReadRecordParams(params, CreateTextCmd_Param_View);
    KeepParamsAsRead();
    return true;
}

bool CCreateTextCmd::FillWrapper(ITextWrapper& wrapper, IText2D& text) const
{
    for (const auto& phrase : phrases_) {
        // The text gets copies, so later edits to it leave the command's own phrases as they were
        // read.
        const auto copy = CopyOf(*phrase, phrase->get_String());
        if (!copy)
            return false;
        wrapper.AddPhrase(*copy);
    }
    // An empty text still gets one phrase to carry its format, the same rule that
    // DeletePhraseRange keeps.
    if (phrases_.empty()) {
        const auto empty = Create<ITextPhrase>(ITextPhrase::kProgId);
        if (Failed(FormatOf(text).ApplyToPhrase(empty.Get())))
            return false;
        wrapper.AddPhrase(*empty);
    }
    return true;
}

bool CCreateTextCmd::Build(const CommandContext& context, IDrawObject2D3& model)
{
    const auto text = Query<IText2D>(&model);
    const auto modifiable = Query<IText2DModify>(&model);
    const auto wrapper = WrapperOf(*text);
    modifiable->put_Margin(margin_);
    modifiable->put_Rounded(rounded_);
    if (!wrapper || !FillWrapper(*wrapper, *text))
        return false;

    // The box grows to hold the first line were it empty, not to hold the text.
    const VexalOverlay& overlay = *context.GetCommandOverlay(level_);
    const TextFrame frame = FrameOf(*text);
    FitWrapperToFrame(*wrapper, frame, overlay);
    wrapper->Wrap();
    // With a pad of 0.2 and a first line of 24 units at 96 to the inch, a height of 0 becomes
    // 0.45, while a height of 1 stays. Wrap has to run first, as it makes the line measured here.
    box_.width = std::max(box_.width, frame.pad);
    box_.height = std::max(box_.height, frame.pad + wrapper->GetLine(0).GetLineHeight() * overlay.ScreenToInchScale());

    GiveBox(*modifiable, box_);
    modifiable->put_MinHeight(minHeight_);
    // Turns about the centre of the enlarged box, so the box must have its final size by now.
    modifiable->put_RotationAround(angle_, box_.Centre().x, box_.Centre().y);
    wrapper->put_WidthLocked(widthLocked_);
    return true;
}

void CCreateTextCmd::OnPlaced(const CommandContext& context, IDrawObject2D3& model)
{
    if (!GetsARecord(ToVariantBool(isMarkup_)))
        return;
    const String name = OnOneLine(GetText(*Query<IText2D>(&model), &IText2D::get_String));
    const StringView type = rounded_ != VARIANT_FALSE ? markup_type::kStamp : markup_type::kText;
    AddMarkupRecord(context, model, {.type = type, .category = type, .label = name, .name = name});
    model.put_IsMarkup(ToVariantBool(isMarkup_));
}

bool CModifyTextCmd::ReadParams(const Params& params)
{
    box_.width = params.Number(ModifyTextCmd_Param_Width).value_or(1);
    box_.height = params.Number(ModifyTextCmd_Param_Height).value_or(1);
    angle_ = params.Number(TextCmd_Param_Angle);
    keepsNewSize_ = params.Flag(ModifyTextCmd_Param_Leave_WL_MH) != VARIANT_TRUE;
    // ReadPlace comes after the size is read, as it subtracts half of it from a centre.
    return params.RequireText(Cmd_Param_Page) && ReadAddress(params) && ReadPlace(params);
}

bool CModifyTextCmd::ReadPlace(const Params& params)
{
    // A centre takes precedence over a corner, and a centre without its Y fails instead of falling
    // back. Centre (5, 4) with size 2 by 1 gives the corner (4, 3.5).
    if (!params.Require(ModifyTextCmd_Param_CenterX, centre_.x))
        return params.Require(ModifyTextCmd_Param_X, box_.x) && params.Require(ModifyTextCmd_Param_Y, box_.y);
    if (!params.Require(ModifyTextCmd_Param_CenterY, centre_.y))
        return false;
    box_.x = centre_.x - box_.width / 2;
    box_.y = centre_.y - box_.height / 2;
    return true;
}

bool CModifyTextCmd::Apply(const CommandContext& context)
{
    const auto text = Query<ICommandViewState>(context.Get()) ? FindAddressed<IText2D>(context) : nullptr;
    const auto wrapper = text ? WrapperOf(*text) : nullptr;
    if (!wrapper)
        return false;

    // The old state must be complete before Assign alters the text, as it is what Revert restores.
    before_.box = TextBoxOf(*text);
    before_.widthLocked = wrapper->get_WidthLocked();
    text->get_MinHeight(&before_.minHeight);
    text->get_RotationAround(&before_.angle, &before_.rotationCentre.x, &before_.rotationCentre.y);
    Assign(context, *text, Changed(before_));
    return true;
}

void CModifyTextCmd::Revert(const CommandContext& context)
{
    if (const auto text = context.FindMarkup<IText2D>(address_); text && WrapperOf(*text))
        Assign(context, *text, before_);
}

CModifyTextCmd::State CModifyTextCmd::Changed(State state) const
{
    // The sizes are compared before `state.box` is overwritten below. Going from width 3 to 4
    // locks the width; an equal width leaves the lock as it was.
    if (keepsNewSize_ && box_.width != state.box.width)
        state.widthLocked = true;
    if (keepsNewSize_ && box_.height != state.box.height)
        state.minHeight = box_.height;
    // An absent angle keeps the former one, whereas an angle of 0 sets the text level.
    if (angle_) {
        state.angle = *angle_;
        state.rotationCentre = centre_;
    }
    state.box = box_;
    return state;
}

void CModifyTextCmd::Assign(const CommandContext& context, IText2D& text, const State& state)
{
    // Lives until the function returns, so the whole change falls within its scope. Both callers
    // have checked that the text has a wrapper, on which the last statement relies.
    const HiddenView hidden(context, text);
    const auto modifiable = Query<IText2DModify>(&text);
    GiveBox(*modifiable, state.box);
    // CText2D::put_MinHeight works from the model's current box, so the box is given first.
    modifiable->put_MinHeight(state.minHeight);
    modifiable->put_RotationAround(state.angle, state.rotationCentre.x, state.rotationCentre.y);
    WrapperOf(text)->put_WidthLocked(state.widthLocked);
}

} // namespace vexal
