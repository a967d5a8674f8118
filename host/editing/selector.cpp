/*
 * Turns mouse actions on a sheet into a selection of markups, and drags into committed steps. A
 * press, moves and a release form one drag: the press picks who gets the mouse, the release
 * collects their commands into one group. Clicks, windows and double clicks first settle a drag or
 * text edit still open, then change the library's selection set and refresh. That set belongs to
 * the current sheet, so no list of selected markups is kept here. Hit tests take device pixels,
 * while controls take the page position itself.
 */
#include "host/editing/selector.h"

#include "host/commands/command_group.h"
#include "host/document/models.h"
#include "interfaces/classes.h"
#include "interfaces/messages.h"
#include "platform/com/activation.h"
#include "platform/system/services.h"

namespace vexal::host {
namespace {

std::vector<Selector::Control> Listed(IControlCollection2* collection)
{
    std::vector<Selector::Control> controls;
    for (const auto& control : ControlsIn(collection))
        controls.push_back(Query<IDrawObjectControl2D3>(control));
    return controls;
}

bool IsClosed(const Selector::Control& control)
{
    return !GetObject<IUnknown>(*control, &IDrawObjectControl2D::get_Parent);
}

} // namespace

Selector::Selector(Workspace& workspace)
    : workspace_(workspace), hitTester_(Create<IGraphicalHitTester2>(classes::GraphicalHitTester))
{
    workspace_.onSelectionChanged = [this] { Refresh(); };
}

std::vector<Selector::Control> Selector::Markups() const
{
    ComPtr<IControlCollection2> collection;
    Set().get_AllAtLevel(LEVEL_TOP, collection.Out());
    return Listed(collection.Get());
}

std::vector<Selector::Control> Selector::Deepest() const
{
    return Listed(GetObject<IControlCollection2>(Set(), &ISelectionSet2::get_AllTopLevel).Get());
}

// Goes through the selected markups and their parts and stops at the first text whose edit is
// open.
ComPtr<IDrawObject2D3> Selector::TextInEdit() const
{
    for (const Control& control : Markups())
        if (const auto markup = ModelOf(*control))
            for (const auto& model : WithParts(*markup))
                if (const auto text = Query<IText2DModify>(model); text && GetValue(*text, &IText2DModify::IsEditing))
                    return Query<IDrawObject2D3>(text);
    return nullptr;
}

Variant Selector::Canvas() const
{
    return Variant::ByRef<IVexalDisplayCanvasCOM>(workspace_.GetDisplayCanvas().Get());
}

ComPtr<ISelectionID2> Selector::HitMarkup(Point at) const
{
    ComPtr<ISelectionID2> hit;
    hitTester_->HitMarkupOnly(PixelAt(at).x, PixelAt(at).y, Canvas(), hit.Out());
    return hit;
}

Selector::Control Selector::GripAt(Point at) const
{
    ComPtr<ISelectionID2> hit;
    hitTester_->HitUIOnly(PixelAt(at).x, PixelAt(at).y, Canvas(), hit.Out());
    const auto control = hit ? GetObject<IGeomHandle>(*hit, &ISelectionID2::get_DrawObjectControl) : nullptr;
    return Query<IDrawObjectControl2D3>(control);
}

void Selector::Click(Point at)
{
    Settle();
    const auto hit = HitMarkup(at);
    const auto markup = hit ? GetObject<IDrawObject2D>(*hit, &ISelectionID2::get_DrawObject) : nullptr;
    const auto selected = Markups();
    // Judged before the selection is cleared, as afterwards no markup would be found selected.
    const bool wasTheSelection = markup && selected.size() == 1 && IsSameObject(ModelOf(*selected.front()), markup);

    if (!IsShiftDown())
        Clear();
    Add(markup);
    // A second click on the only selected markup goes on to its part: the first click selects the
    // callout, the next also the part under the pointer. True here implies a hit, so it can be
    // dereferenced below.
    if (wasTheSelection && !IsShiftDown()) {
        Refresh(); // shows the whole callout as selected, or the part alone would rise above the others
        Add(GetObject<IDrawObject2D>(*hit, &ISelectionID2::get_SubDrawObject));
    }
    Refresh();
}

void Selector::Window(Point corner, Point opposite)
{
    Settle();
    // The collection counts from 1: three hits are added as 3, 2, 1, and a null collection adds
    // nothing.
    ComPtr<IQzCollection> hits;
    hitTester_->HitRegion(PixelAt(corner).x, PixelAt(corner).y, PixelAt(opposite).x, PixelAt(opposite).y, Canvas(),
                          hits.Out());
    if (!IsShiftDown())
        Clear();
    // Selecting raises a markup, so going from the bottom up keeps their order among themselves.
    for (LONG i = hits ? hits->Count() : 0; i >= 1; --i)
        Add(GetObject<IDrawObject2D>(*Query<ISelectionID2>(hits->_Item(i)), &ISelectionID2::get_DrawObject));
    Refresh();
}

/// A callout's control has no use for a double click; its parts' controls have.
void Selector::DoubleClick(Point at)
{
    Settle();
    const auto hit = HitMarkup(at);
    auto model = hit ? GetObject<IDrawObject2D>(*hit, &ISelectionID2::get_DrawObject) : nullptr;
    // The callout is selected as a whole, yet the double click goes to the part that was hit.
    // Where nothing was hit, a sole control at the deepest level gets it; with several, none does.
    if (model) {
        Clear();
        Add(model);
        Refresh();
        if (const auto part = GetObject<IDrawObject2D>(*hit, &ISelectionID2::get_SubDrawObject))
            model = part;
    } else if (const auto selected = Deepest(); selected.size() == 1) {
        model = ModelOf(*selected.front());
    }
    if (const Control control = model ? ControlOf(*model) : nullptr) {
        Prepare(*control);
        control->OnLeftButtonDoubleClick(at.x, at.y);
        Redisplay(true);
    }
}

void Selector::Select(const std::vector<ComPtr<IDrawObject2D3>>& markups)
{
    // The message lists records, so a markup without one is added to the set directly.
    ObjectsSelectionChangedMessage message;
    for (const auto& markup : markups) {
        if (Record* record = workspace_.Current().Models().RecordOf(IdOf(*markup)))
            message.objects.push_back(record);
        else
            Add(markup);
    }
    workspace_.GetDispatcher().DispatchAppMessage(message);
}

void Selector::Clear()
{
    Settle();
    Set().RemoveAll(VARIANT_TRUE);
}

void Selector::Add(const ComPtr<IDrawObject2D>& model)
{
    if (const Control control = model ? ControlOf(*model) : nullptr)
        Set().Add(control.Get());
}

// Gives a control the page name, overlay and transmitter it works with. Refresh does so for the
// whole selection; a grip or a callout's part may not be in it, so those are prepared just before
// they get the mouse.
void Selector::Prepare(IDrawObjectControl2D& control)
{
    control.put_pageDescriptor(Bstr(workspace_.Current().Name()));
    control.put_overlay(workspace_.GetDisplayCanvas()->GetOverlayCOM(kUiOverlay).Get());
    control.put_Transmitter(workspace_.GetTransmitter().Get());
}

void Selector::ButtonDown(Point at)
{
    Settle();
    // Kept from the press on, so that Settle can end the drag at the last known position even if
    // no move came.
    pointer_ = at;
    grip_ = GripAt(at);
    // A grip takes the whole drag to itself; it joins the selection set only until ButtonUp
    // removes it.
    dragged_ = grip_ ? std::vector{grip_} : Deepest();
    if (grip_) {
        Prepare(*grip_);
        Set().Add(grip_.Get());
    }
    for (const Control& control : dragged_)
        control->OnLeftMouseDown(at.x, at.y);
}

void Selector::Move(Point to)
{
    pointer_ = to;
    Point snapped;
    for (const Control& control : dragged_)
        control->OnMouseMove(to.x, to.y, &snapped.x, &snapped.y);
    if (!dragged_.empty())
        Redisplay(false);
}

void Selector::ButtonUp(Point at)
{
    const auto step = NewGroup();
    // The list is emptied before the controls are called, so a Settle reached from here finds no
    // drag to end twice. Three markups dragged together give up to three commands in the one step.
    for (const Control& control : std::exchange(dragged_, {})) {
        ComPtr<IUnknown> command;
        if (control->OnLeftMouseUp(at.x, at.y, command.Out()) == S_OK && command)
            step->Append(Query<IDataChangeCommand>(command).Get());
    }
    if (const Control grip = std::move(grip_))
        Set().Remove(grip.Get());
    workspace_.Commit(step);
    // After the commit, since the step may have closed controls that are still in the set.
    Refresh();
}

void Selector::Settle()
{
    if (!dragged_.empty())
        ButtonUp(pointer_);
    if (const auto text = TextInEdit()) {
        ControlOf(*text)->OnDeactivate();
        Refresh();
    }
}

void Selector::Refresh()
{
    auto all = Listed(GetObject<IControlCollection2>(Set(), &ISelectionSet2::get_All).Get());
    // One closed control is enough to empty the set and refill it with the rest, in their former
    // order.
    if (std::erase_if(all, IsClosed) > 0) {
        Set().RemoveAll(VARIANT_TRUE);
        for (const Control& control : all)
            Set().Add(control.Get());
    }
    for (const Control& control : all)
        Prepare(*control);

    Menu& menu = workspace_.MenuItems();
    // While text is edited these states are left alone: Host::OfferMenuItemToText reads them to
    // decide whether the edit may cut, copy or paste.
    if (!TextInEdit()) {
        using namespace Notifications::Tokens;
        menu.EnableItem(kSELECTALL, workspace_.Current().GetMarkupCollection()->Count() > 0);
        menu.EnableItem(kUNDO, workspace_.History().UndoSteps() > 0);
        menu.EnableItem(kREDO, workspace_.History().RedoSteps() > 0);
        workspace_.OnCommand(kClipboardChangedMessage, kUpdatePasteCommand);
    }
    Redisplay(true);
    ShowAsSelected();
}

void Selector::Redisplay(bool withMenu)
{
    Set().UpdateDisplay(workspace_.GetDisplayCanvas().Get(), ToVariantBool(withMenu), ToVariantBool(withMenu));
}

/// The library switches the selection colour off, but leaves switching it on and the format tools to the viewer.
void Selector::ShowAsSelected()
{
    const Colour colour = Colour::FromAbgr(Workspace::kSelectionColour);
    const auto markups = Markups();
    for (const Control& control : markups)
        if (workspace_.ShowsSelection())
            ViewOf(*ModelOf(*control))->SetHighlightInfo(1, colour.red, colour.green, colour.blue, colour.alpha);

    if (markups.empty())
        CreateObjectFormatProperties()->UpdateUi(workspace_.MenuItems());
    else if (!TextInEdit())
        FormatOf(*ModelOf(*markups.front())).UpdateUi(workspace_.MenuItems());
}

} // namespace vexal::host
