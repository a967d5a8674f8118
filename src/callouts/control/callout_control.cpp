/*
 * Passes what happens to a callout as a whole on to the controls of its parts, and what concerns
 * text editing to the control of the text. No list of parts is kept: they are looked up through
 * the parent on each call, so a part that comes or goes is taken into account the next time. A
 * whole move runs from `OnMouseMove`, which sets `movesAsAWhole_`, to `OnLeftMouseUp`, which
 * clears it and gathers the parts' commands into one group. While that flag is set, the component
 * drag handlers turn down the reports of single parts, which would otherwise start followers as
 * well.
 */
#include "callouts/control/callout_control.h"

#include "callouts/fit/refit.h"
#include "framework/commands/params.h"
#include "framework/model/model_access.h"

namespace vexal {

HRESULT CShape2DControl::Init(IUnknown* parent, VARIANT editor)
{
    if (!PointerIn<Editor>(editor))
        return E_FAIL;
    CDrawObjectControlImpl::Init(parent, editor);
    if (!Parent<IShape2D>())
        return E_FAIL;
    // This is what brings the parts' own drags, double clicks and resizes to the `Component...`
    // and `Handle...` methods here.
    for (const Control& part : AllControls())
        part->put_ControlFeedBack(Self());
    for (const Control& part : Controls({Role::Body, Role::Text}))
        part->put_ShouldSnap(0);
    return put_RotateDisable(1);
}

// A drag may still be under way, so its clones are deleted and the hidden parts shown again first,
// while the parts' controls and this one are still open.
HRESULT CShape2DControl::Close()
{
    DismissFollowers();
    for (const Control& part : AllControls())
        part->Close();
    return CDrawObjectControlImpl::Close();
}

// `AdditionalLeaders` stands for any number of parts and so gives null here; `Controls` looks
// those up itself.
ComPtr<ICurve2D2> CShape2DControl::Part(Role role) const
{
    const auto callout = Parent<IShape2D>();
    if (!callout)
        return nullptr;
    switch (role) {
    case Role::Body: return GetObject<ICurve2D2>(*callout, &IShape2D::get_Tag);
    case Role::Target: return GetObject<ICurve2D2>(*callout, &IShape2D::get_Target);
    case Role::Text: return GetObject<ICurve2D2>(*callout, &IShape2D::get_Text);
    case Role::Leader: return GetObject<ICurve2D2>(*callout, &IShape2D::get_Leader);
    default: return nullptr;
    }
}

CShape2DControl::Control CShape2DControl::ControlFor(Role role) const
{
    const auto part = Part(role);
    return part ? Query<IDrawObjectControl2D2>(ControlOf(*part)) : nullptr;
}

// Keeps the order of `roles`, on which drawing and the choice of the guiding leader depend. Nulls
// are collected too and dropped at the end: for body and additional leaders, a callout without a
// body but with two such leaders first gives null, null, a, b, and then a, b.
std::vector<CShape2DControl::Control> CShape2DControl::Controls(std::initializer_list<Role> roles) const
{
    std::vector<Control> controls;
    const auto callout = Parent<IShape2D>();
    for (const Role role : roles) {
        controls.push_back(ControlFor(role));
        if (role == Role::AdditionalLeaders && callout)
            for (const auto& leader : AdditionalLeadersOf(*callout))
                controls.push_back(Query<IDrawObjectControl2D2>(ControlOf(*leader)));
    }
    std::erase_if(controls, [](const Control& control) { return !control; });
    return controls;
}

std::vector<CShape2DControl::Control> CShape2DControl::AllControls() const
{
    return Controls({Role::Target, Role::Leader, Role::Body, Role::Text, Role::AdditionalLeaders});
}

bool CShape2DControl::IsTextInEdit() const
{
    const auto text = Query<IText2DModify>(Part(Role::Text));
    return text && GetValue(*text, &IText2DModify::IsEditing) != 0;
}

// Does nothing while a part is dragged by itself or the text is being edited, so that a redraw
// does not disturb the hidden parts or the open editor.
HRESULT CShape2DControl::Stylize()
{
    if (followers_ || IsTextInEdit())
        return S_OK;
    for (const Control& part :
         Controls({Role::Leader, Role::AdditionalLeaders, Role::Target, Role::Body, Role::Text})) {
        part->put_overlay(overlay_.Get());
        part->Stylize();
    }
    return S_OK;
}

HRESULT CShape2DControl::DeStylize()
{
    for (const Control& part : AllControls())
        part->DeStylize();
    return S_OK;
}

/// Each part rises to the top in turn, in the order in which the callout is drawn: a text below a leader would stay
/// there through later edits, but not through a save.
/// The parts first, each of which may rise by itself, and then the callout, which is drawn again as a whole in its
/// own order: a part that an undo brought back while the callout was selected has a control that was never told so,
/// and would otherwise stay below the others.
HRESULT CShape2DControl::ConvertColor(LONG isSelected, LONG changeColor)
{
    for (const Control& part : Controls({Role::Body, Role::Leader, Role::AdditionalLeaders, Role::Target, Role::Text}))
        part->ConvertColor(isSelected, changeColor);
    return CDrawObjectControlImpl::ConvertColor(isSelected, changeColor);
}

HRESULT CShape2DControl::put_pageDescriptor(BSTR page)
{
    CDrawObjectControlImpl::put_pageDescriptor(page);
    for (const Control& part : AllControls())
        part->put_pageDescriptor(page);
    return S_OK;
}

HRESULT CShape2DControl::put_ShouldSnap(LONG snap)
{
    for (const Control& part : Controls({Role::Leader, Role::Body, Role::Target, Role::Text}))
        part->put_ShouldSnap(snap);
    return S_OK;
}

HRESULT CShape2DControl::DelayRedraw(LONG delay)
{
    CDrawObjectControlImpl::DelayRedraw(delay);
    for (const Control& part : Controls({Role::Body, Role::Target, Role::Text, Role::Leader}))
        part->DelayRedraw(delay);
    return S_OK;
}

/// Every part that is told reports back.
HRESULT CShape2DControl::DistributeDelayRedraw(LONG delay)
{
    // `exchange` returns the old value: the outer call sees false and distributes, while the calls
    // that come back from the parts see true and end at once. Without the flag they would call
    // each other without end.
    if (!std::exchange(distributing_, true)) {
        DelayRedraw(delay);
        distributing_ = false;
    }
    return S_OK;
}

// Needs both a main leader and a target. The leader's control does the snapping, and is handed
// this control's transmitter for it beforehand.
HRESULT CShape2DControl::LeaderSnapToTarget()
{
    const Control leader = ControlFor(Role::Leader);
    if (!leader || !ControlFor(Role::Target))
        return E_FAIL;
    leader->put_Transmitter(viewerTransmitter_.Get());
    return leader->LeaderSnapToTarget();
}

HRESULT CShape2DControl::OnLeftMouseDown(double x, double y)
{
    for (const Control& part : AllControls())
        part->OnLeftMouseDown(x, y);
    return S_OK;
}

/// Only the first leader may snap, and only without a target. The other parts go where it went.
HRESULT CShape2DControl::OnMouseMove(double x, double y, double* newX, double* newY)
{
    if (!newX || !newY)
        return E_POINTER;
    // Set by a move and not by the press, so a click without a move makes `OnLeftMouseUp` answer
    // S_FALSE.
    movesAsAWhole_ = true;

    Point pointer{x, y};
    const auto leaders = Controls({Role::Leader, Role::AdditionalLeaders});
    const Control guide = leaders.empty() || Part(Role::Target) ? nullptr : leaders.front();
    // Switched on only when an additional leader has to guide in place of a missing main one; a
    // main leader keeps the setting that it has.
    if (guide && !Part(Role::Leader))
        guide->put_ShouldSnap(1);
    // The guide may change `pointer`. If the mouse is at (10, 10) and the guide snaps to (12, 9),
    // the other parts are moved to (12, 9), and that is also the point returned.
    if (guide)
        guide->OnMouseMove(x, y, &pointer.x, &pointer.y);

    for (const Control& part : AllControls()) {
        // The guide has already had this move, and must not lose its snapping to the line below.
        if (IsSameObject(part, guide))
            continue;
        part->put_ShouldSnap(0);
        // `newX` and `newY` only take up the parts' answers here; the point of the guide replaces
        // them at the end.
        part->OnMouseMove(pointer.x, pointer.y, newX, newY);
    }
    return ReturnPoint(pointer, newX, newY);
}

HRESULT CShape2DControl::OnLeftMouseUp(double x, double y, IUnknown** command)
{
    if (!movesAsAWhole_)
        return S_FALSE;
    const auto step = MakeGroup();
    // Runs even if the group could not be made, so that each part's control gets its button up and
    // none is left in the middle of a move.
    for (const Control& part : AllControls()) {
        ComPtr<IUnknown> move;
        part->put_pageDescriptor(Bstr(page_));
        part->OnLeftMouseUp(x, y, move.Out());
        if (step && move)
            step->Append(Query<IDataChangeCommand>(move).Get());
    }
    movesAsAWhole_ = false;

    if (!step)
        return E_FAIL;
    // Counted before the metadata command is added, since with that one in it the group would
    // never be empty. A move that changed no part thus gives no command.
    if (GetValue(*step, &IDataChangeCommandGroup::get_Count) == 0)
        return S_FALSE;
    if (const auto noteView = MakeViewMetadataCmd())
        step->Append(noteView.Get());
    return step.CopyTo(command);
}

// S_FALSE both without a text and when its control reports a failure.
HRESULT CShape2DControl::OnDeactivate()
{
    if (!Parent<IShape2D>())
        return E_FAIL;
    const Control text = ControlFor(Role::Text);
    return text && Succeeded(text->OnDeactivate()) ? S_OK : S_FALSE;
}

// The base class gets each message first, whatever the text does. The text's control gets it only
// during editing, and a callout without a text answers E_FAIL.
HRESULT CShape2DControl::OnCommand(int message, LONG wparam, std::intptr_t lparam, IUnknown* handled)
{
    CDrawObjectControlImpl::OnCommand(message, wparam, lparam, handled);
    const Control text = ControlFor(Role::Text);
    if (!text)
        return E_FAIL;
    if (IsTextInEdit())
        text->OnCommand(message, wparam, lparam, handled);
    return S_OK;
}

/// S_FALSE unless a callout with a text reports its body; a text whose control cannot be had still answers S_OK.
HRESULT CShape2DControl::ComponentDoubleClicked(double x, double y, IUnknown* component)
{
    if (!Parent<IShape2D>())
        return E_FAIL;
    if (!Is(Role::Body, component) || !Part(Role::Text))
        return S_FALSE;
    if (const Control text = ControlFor(Role::Text))
        text->OnLeftButtonDoubleClick(x, y);
    return S_OK;
}

// Leaving the body also ends the work of the text's control, whose own result is not passed on.
HRESULT CShape2DControl::ComponentDeactivate(IUnknown* component)
{
    if (!Parent<IShape2D>())
        return E_FAIL;
    if (!Is(Role::Body, component) || !Part(Role::Text))
        return S_FALSE;
    if (const Control text = ControlFor(Role::Text))
        text->OnDeactivate();
    return S_OK;
}

// Only the resizing of a text calls for a refit. For another component the answer is S_OK with
// `command` left unwritten, so a caller cannot take S_OK to mean that there is one.
HRESULT CShape2DControl::ComponentResized(double centerX, double centerY, double width, double height,
                                          IUnknown* component, IDataChangeCommand** command)
{
    if (!Query<IText2D>(component))
        return S_OK;
    const auto callout = Parent<IShape2D>();
    const auto step =
        callout ? MakeRefitCmd(*callout, {{centerX, centerY}, width, height}, ModelPage(), editor_) : nullptr;
    return step ? Query<IDataChangeCommand>(step).AssignTo(command) : E_FAIL;
}

} // namespace vexal
