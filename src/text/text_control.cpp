/*
 * Draws the grips of a text and turns mouse and command input into edits of its model. Whether an
 * edit is open is asked of the parent each time and not stored here, so presses, commands and
 * redraws all follow the model's answer. A double click takes down the drawn text and its grips
 * before the editing window opens, and a press leaves the edit before the rectangle's own handling
 * runs. The geometry in `dragged_` becomes a modify command.
 */
#include "text/text_control.h"

#include "framework/commands/params.h"
#include "framework/control/pending_label.h"
#include "framework/model/model_access.h"
#include "framework/view/pen.h"
#include "platform/system/services.h"
#include "platform/toolkit/command_tokens.h"
#include "platform/viewer/environment.h"
#include "text/text_frame.h"

namespace vexal {
namespace {

constexpr int kOutlineDashPixels = 8;

/// Whether the grips need an outline to stand on, because the frame's own does not show.
bool NeedsOutline(FormatProperties& format)
{
    // The alpha is the lowest byte of a colour: 0x33669900 masks to 0 and asks for the outline,
    // while 0x336699FF does not.
    constexpr ULONG kAlpha = 0xFF;
    return (!HasBorder(format) && VisibleFillOf(format))
           || (GetValue(format, &FormatProperties::GetLineColor) & kAlpha) == 0;
}

} // namespace

// Also false when the parent offers no `IText2DModify`, so after a true answer callers use that
// pointer without a check of their own.
bool CText2DControl::IsEditing() const
{
    const auto text = Parent<IText2DModify>();
    return text && GetValue(*text, &IText2DModify::IsEditing) != 0;
}

HRESULT CText2DControl::Stylize()
{
    // During a drag the base class draws alone, past the callout and edit checks and without the
    // dashed outline.
    if (IsDragging())
        return CRectangle2DControlImpl::Stylize();
    const auto text = Parent<IText2D>();
    if (!text)
        return E_FAIL;
    // A callout's text is resized through the callout's body.
    if (GetObject<IUnknown>(*text, &IDrawObject2D::get_Parent) || IsEditing())
        return S_OK;

    // The outline comes before the grips, and when it fails no grips are drawn.
    if (NeedsOutline(FormatOf(*text)))
        RETURN_IF_FAILED(DrawBoxFeedback(*text));
    CRectangle2DControlImpl::Stylize();
    return S_OK;
}

HRESULT CText2DControl::DrawBoxFeedback(IText2D& text)
{
    const auto overlay = BeginOverlayItem();
    if (!overlay)
        return E_FAIL;
    const TextBox box = TextBoxOf(text);
    overlay->SetColor({0, 0, 0});
    // The box is kept unrotated, so the rectangle below takes plain coordinates and the turn about
    // the centre places it on the text.
    overlay->SetRotation(AngleOf(text), box.Centre());
    overlay->SetDashLength(kOutlineDashPixels);
    overlay->SetLineStyle(LinePattern_Dashed);
    overlay->AddRectangle({box.x, box.y}, {box.x + box.width, box.y + box.height});
    EndOverlayItem();
    return S_OK;
}

HRESULT CText2DControl::DeStylize()
{
    if (!Query<IGeomEditor>(overlay_))
        return E_FAIL;
    RemoveOverlayItem();
    return CRectangle2DControlImpl::DeStylize();
}

HRESULT CText2DControl::LeaveTextEdit()
{
    return IsEditing() ? Parent<IText2DModify>()->StopEdit() : E_FAIL;
}

HRESULT CText2DControl::OnLeftMouseDown(double x, double y)
{
    // The result is dropped, since having no edit to leave is no reason to refuse the press.
    LeaveTextEdit();
    return CRectangle2DControlImpl::OnLeftMouseDown(x, y);
}

HRESULT CText2DControl::OnLeftButtonDoubleClick(double x, double y)
{
    const auto text = Parent<IText2D>();
    const auto editable = Parent<IText2DModify2>();
    if (!text || !editable)
        return E_FAIL;
    if (!MayEdit())
        return S_OK;

    // The editing window stands in for the text and its grips, so both are taken down before it
    // opens.
    if (const auto view = ViewOf(*text))
        view->DeStylize();
    DeStylize();
    const HRESULT opened = editable->Edit2(nullptr, x, y);
    // Only the grips are put back here; `Edit2` styles the view itself when its window fails to
    // open.
    if (Failed(opened))
        Stylize();
    return opened;
}

HRESULT CText2DControl::OnCommand(int, LONG wparam, std::intptr_t, IUnknown* handled)
{
    const auto text = Parent<IText2DModify>();
    // The command is the low word, so 0x00010005 is read as 5. `IsEditing` must be tested first,
    // as it guards the use of `*text`.
    const bool taken = IsEditing() && RunEditCommand(*text, wparam & 0xFFFF);
    if (const auto toggle = Query<IQzToggle>(handled))
        toggle->Set(taken);
    return text ? S_OK : S_FALSE;
}

bool CText2DControl::RunEditCommand(IText2DModify& text, LONG command)
{
    const auto wrapper = GetObject<ITextWrapper>(text, &IText2DModify::get_TextWrapper);
    switch (command) {
    case TextEditCommand_Copy: return Succeeded(wrapper->Copy());
    case TextEditCommand_Cut: return Succeeded(wrapper->Cut());
    case TextEditCommand_Paste: return Succeeded(wrapper->Paste());
    case TextEditCommand_Focus: return Succeeded(wrapper->SetEditorFocus());
    case TextEditCommand_Undo: return GetValue(text, &IText2DModify::UndoEdit) != 0;
    case TextEditCommand_Redo: return GetValue(text, &IText2DModify::RedoEdit) != 0;
    case TextEditCommand_Delete: return GetValue(text, &IText2DModify::DeleteEdit) != 0;
    case TextEditCommand_SelectAll: return GetValue(text, &IText2DModify::SelectAllEdit) != 0;
    case TextEditCommand_UpdatePaste:
        // This only refreshes the menu's paste item, and counts as taken even without a UI
        // manager.
        if (UiManager* menu = editor_->GetUiManager())
            menu->EnableItem(Notifications::Tokens::kPASTE, ClipboardHasText());
        return true;
    default: return false;
    }
}

HRESULT CText2DControl::CreateModifyCmd(IDataChangeCommand** command, VARIANT id, VARIANT page)
{
    // A width or height can be negative in `dragged_`, so the command gets magnitudes: -2 by 3
    // becomes 2 by 3 about the same centre.
    const auto modify = MakeCommand(classes::ModifyTextCmd, {{Cmd_Param_ID, Variant(id)},
                                                             {Cmd_Param_Page, Variant(page)},
                                                             {ModifyTextCmd_Param_Width, std::abs(dragged_.width)},
                                                             {ModifyTextCmd_Param_Height, std::abs(dragged_.height)},
                                                             {ModifyTextCmd_Param_CenterX, dragged_.centre.x},
                                                             {ModifyTextCmd_Param_CenterY, dragged_.centre.y},
                                                             {TextCmd_Param_Angle, dragged_.rotation}});
    if (!modify || !Parent<IText2D>())
        return E_FAIL;
    GetPendingLabelInfo().controlName = u"Text2DControl";
    return modify.AssignTo(command);
}

HRESULT CText2DControl::ComponentResized(double centerX, double centerY, double width, double height,
                                         IUnknown* component, IDataChangeCommand** command)
{
    const auto callout = feedback_;
    return callout ? callout->ComponentResized(centerX, centerY, width, height, component, command) : S_OK;
}

} // namespace vexal
