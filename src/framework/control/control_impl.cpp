/*
 * Gives the control of a markup its common groundwork: the way to its model and editor, one
 * overlay item, snapping, and the sending of commands. Init stores the parent and the editor on
 * which the other methods rely, and Close undoes what is still pending before it lets go of them.
 * An overlay drawing runs from BeginOverlayItem to EndOverlayItem. A drag works on a transient
 * clone while the model may be hidden, and FinishDrag hands over the resulting step. Commands pass
 * through TransmitCommand, which refuses them while another sheet is shown.
 */
#include "framework/control/control_impl.h"

#include "framework/commands/delete_draw_object_cmd.h"
#include "framework/commands/update_meta_data_cmd.h"
#include "framework/editor_access.h"
#include "framework/model/model_access.h"
#include "interfaces/selection_id.h"
#include "platform/renderer/scene.h"
#include "platform/viewer/environment.h"

namespace vexal {
namespace {

Colour SelectionColour(Editor* editor)
{
    constexpr std::uint32_t kDefault = 0xFFFF3300;
    Viewer* viewer = editor ? editor->GetViewer() : nullptr;
    Colour colour = Colour::FromAbgr(viewer ? viewer->GetSelectionColour().value_or(kDefault) : kDefault);
    // A colour with alpha 0 would be invisible, so it is taken as opaque: 0x00FF3300 is shown like
    // 0xFFFF3300.
    if (colour.alpha == 0)
        colour.alpha = 255;
    return colour;
}

} // namespace

HRESULT CDrawObjectControlImpl::Init(IUnknown* parent, VARIANT editor)
{
    parent_ = parent;
    editor_ = PointerIn<Editor>(editor);
    return editor_ ? S_OK : E_FAIL;
}

HRESULT CDrawObjectControlImpl::Close()
{
    // The order matters: deleting the clone sends a command and removing the item needs
    // `overlay_`, so both come before ReleaseMembers clears the pointers.
    if (IsDragging())
        DeleteDragClone();
    ShowDraggedModel();
    RemoveOverlayItem();
    ReleaseMembers();
    return S_OK;
}

void CDrawObjectControlImpl::ReleaseMembers()
{
    feedback_ = nullptr;
    snapper_ = nullptr;
    parent_ = nullptr;
    overlay_ = nullptr;
    viewerTransmitter_ = nullptr;
    transients_ = {};
}

HRESULT CDrawObjectControlImpl::get_Level(SELECTION_LEVEL* level)
{
    const auto model = Parent<IDrawObject2D>();
    // A markup that belongs to a callout is selected as a part; one without a callout, or a
    // control without a model, counts as top level.
    return Return(model && CalloutOf(*model) ? LEVEL_SUB : LEVEL_TOP, level);
}

HRESULT CDrawObjectControlImpl::put_overlay(IUnknown* overlay)
{
    // The item lies in the old overlay, so it has to go while `overlay_` still points there.
    // Setting the same overlay again keeps the drawing.
    if (!IsSameObject(overlay, overlay_))
        RemoveOverlayItem();
    return Store(overlay, overlay_);
}

HRESULT CDrawObjectControlImpl::put_Transmitter(IUnknown* transmitter)
{
    return Store(Query<IDataChangeCommandTransmitter>(transmitter), viewerTransmitter_);
}

HRESULT CDrawObjectControlImpl::put_ControlFeedBack(IUnknown* feedback)
{
    return Store(Query<IControlFeedBack>(feedback), feedback_);
}

HRESULT CDrawObjectControlImpl::OnCommand(int, LONG, std::intptr_t, IUnknown* handled)
{
    if (const auto toggle = Query<IQzToggle>(handled))
        toggle->Set(false);
    return S_OK;
}

HRESULT CDrawObjectControlImpl::DelayRedraw(LONG delay)
{
    // Kept as well as passed on, because TransmitCommand looks at it for each command.
    delayRedraw_ = delay;
    if (feedback_)
        feedback_->DistributeDelayRedraw(delay);
    return S_OK;
}

/// Selecting only draws the markup again, which raises it to the top; the viewer switches the colour on.
HRESULT CDrawObjectControlImpl::ConvertColor(LONG isSelected, LONG changeColor)
{
    const auto model = Parent<IDrawObject2D>();
    const auto view = model && ShowsSelection(editor_) ? ViewOf(*model) : nullptr;
    // A repeated call with the state already shown does nothing, so the markup is not redrawn for
    // it.
    if (!view || shownSelected_ == (isSelected != 0))
        return S_OK;

    shownSelected_ = isSelected != 0;
    if (!shownSelected_) {
        const Colour colour = SelectionColour(editor_);
        view->SetHighlightInfo(0, colour.red, colour.green, colour.blue, colour.alpha);
    }
    // Selecting redraws in any case; deselecting does so only when the caller asks for the colour
    // change.
    if (shownSelected_ || changeColor != 0) {
        view->DeStylize();
        view->Stylize();
    }
    return S_OK;
}

ComPtr<IDrawObject2D3> CDrawObjectControlImpl::GetDrawObject() const
{
    // The parent may be another control instead of a markup; the model is then that control's
    // parent.
    const auto owner = Parent<IDrawObjectControl2D>();
    return owner ? GetObject<IDrawObject2D3>(*owner, &IDrawObjectControl2D::get_Parent) : Parent<IDrawObject2D3>();
}

String CDrawObjectControlImpl::ModelPage() const
{
    // Three sources in turn, each asked only while the page is still empty: the control's own
    // page, the parent control's descriptor, and the model's page.
    String page = page_;
    if (const auto owner = page.empty() ? Parent<IDrawObjectControl2D>() : nullptr)
        page = GetText(*owner, &IDrawObjectControl2D::get_pageDescriptor);
    if (const auto model = page.empty() ? GetDrawObject() : nullptr)
        page = PageOf(*model);
    return page;
}

HRESULT CDrawObjectControlImpl::ReturnRight(Right right, VARIANT_BOOL* allowed)
{
    QzVexalSection* sheet = CurrentSheet(editor_);
    if (!sheet)
        return E_FAIL;
    // A control without a model has no rights, which is an answer and not an error; only a missing
    // sheet fails.
    const auto model = GetDrawObject();
    return Return(ToVariantBool(model && HasRight(right, *model, *sheet)), allowed);
}

bool CDrawObjectControlImpl::MayEdit()
{
    // Asks through the control's own interface, so a derived control's answer counts; anything but
    // VARIANT_FALSE permits the edit.
    return GetValue(*Self(), &IDrawObjectControl2D2::getHaveEditRights, VARIANT_TRUE) != VARIANT_FALSE;
}

bool CDrawObjectControlImpl::IsAnotherSheetShown() const
{
    // An empty name looks up the sheet to compare with. When the model's own page is not found,
    // the answer is false, and TransmitCommand does not refuse on that account.
    const auto own = FindPage(editor_, ModelPage());
    return own && own != FindPage(editor_, u"");
}

HRESULT CDrawObjectControlImpl::get_Lock(int* lock)
{
    const auto model = GetDrawObject();
    // Without a model this succeeds and leaves `lock` as the caller set it.
    return model ? model->get_Lock(lock) : S_OK;
}

HRESULT CDrawObjectControlImpl::put_Lock(int lock)
{
    const auto model = GetDrawObject();
    return model ? model->put_Lock(lock, ToVariantBool(lock != Lock_Denied)) : S_OK;
}

// Null means that nothing was begun and there is nothing to draw on. Otherwise the caller draws on
// the result and then calls EndOverlayItem.
ComPtr<IGeomEditor> CDrawObjectControlImpl::BeginOverlayItem()
{
    auto overlay = Query<IGeomEditor>(overlay_);
    if (!overlay)
        return nullptr;
    // The former item goes first, since `item_` can hold only one and a second would leave it
    // without an owner.
    RemoveOverlayItem();
    // Noted along with the item, so that RemoveOverlayItem can tell whether the overlay still has
    // the key under which the item was made.
    itemKey_ = overlay->GetItemKey();
    item_ = overlay->BeginItem();
    if (!item_)
        return nullptr;
    overlay->SetItemTag(item_, TagOverlayItem().Get());
    return overlay;
}

void CDrawObjectControlImpl::EndOverlayItem()
{
    if (const auto overlay = Query<IGeomEditor>(overlay_))
        overlay->EndItem();
}

HRESULT CDrawObjectControlImpl::RemoveOverlayItem()
{
    const auto overlay = Query<IGeomEditor>(overlay_);
    if (!overlay)
        return E_FAIL;
    // The exchange forgets the item in any case, so a second call removes nothing. If the
    // overlay's key has changed since, the old handle is dropped without being passed to
    // RemoveItem.
    if (const IGeomEditor::Item item = std::exchange(item_, nullptr); item && overlay->GetItemKey() == itemKey_)
        overlay->RemoveItem(item);
    return S_OK;
}

// The tag leads from the drawn item back to this control.
ComPtr<IUnknown> CDrawObjectControlImpl::TagOverlayItem()
{
    const auto tag = Create<ISelectionID2>(classes::SelectionID);
    if (tag)
        tag->put_DrawObjectControl(Self());
    return tag;
}

Point CDrawObjectControlImpl::SnapPoint(Point point)
{
    if (shouldSnap_ == 0)
        return point;
    // Made at the first snap and kept for the later ones until ReleaseMembers.
    if (!snapper_)
        snapper_ = Create<IPointSnapper>(classes::PointSnapper);

    // Starts as the given point, so that this is the answer when no snapper can be made.
    lastSnapped_ = point;
    if (snapper_)
        snapper_->SnapPoint(point.x, point.y, SNAP_ALL, Variant::ByRef<Editor>(editor_), &lastSnapped_.x,
                            &lastSnapped_.y, &snapType_);
    return lastSnapped_;
}

std::optional<SnapMarkerStyle> CDrawObjectControlImpl::LastSnapMarker() const
{
    if (snapType_ == SNAP_NOTHING)
        return std::nullopt;
    return snapType_ == SNAP_GEOMETRY ? SnapMarkerStyle::Geometry : SnapMarkerStyle::OtherSnap;
}

HRESULT CDrawObjectControlImpl::TransmitCommand(const ComPtr<IDataChangeCommand>& command)
{
    if (IsAnotherSheetShown())
        return E_FAIL;
    // With a redraw delay set, the command travels in a group behind an IgnoreUpdateCommand. If
    // that group cannot be made, the command is sent alone.
    if (const auto quiet = command && delayRedraw_ != 0
                               ? MakeGroup({MakeCommand(classes::IgnoreUpdateCommand, {}), command})
                               : nullptr)
        return transients_.Transmit(quiet.Get());
    return transients_.Transmit(command.Get());
}

HRESULT CDrawObjectControlImpl::TransmitClone(IDrawObject2D& model, MarkupId& cloneId)
{
    const auto page = FindPage(editor_, u"");
    if (!page)
        return E_FAIL;
    RETURN_IF_FAILED(EnsureTransmitter());

    // The id is chosen before the clone exists and stored in `cloneId` only once the command has
    // gone through, so a failure leaves the caller's value alone.
    const MarkupId id = page->NewId();
    ComPtr<IUnknown> create;
    model.MakeCloneCmd(create.Out(), id, kTransientOverlay, VARIANT_FALSE);
    RETURN_IF_FAILED(TransmitCommand(Query<IDataChangeCommand>(create)));
    return Store(id, cloneId);
}

ComPtr<IDataChangeCommand> CDrawObjectControlImpl::MakeViewMetadataCmd() const
{
    const auto model = GetDrawObject();
    return model && editor_ ? MakeMetaDataCmd(IdOf(model.Get()), ModelPage(), u"_view", editor_->GetViewText())
                            : nullptr;
}

HRESULT CDrawObjectControlImpl::MakeDragClone()
{
    const auto model = GetDrawObject();
    return model ? TransmitClone(*model, cloneId_) : E_FAIL;
}

void CDrawObjectControlImpl::HideDraggedModel()
{
    const auto model = GetDrawObject();
    // The view is kept so that ShowDraggedModel can draw it again; without a model there is none
    // to bring back.
    hiddenView_ = model ? HideInPlace(*model) : nullptr;
}

/// A view that was closed meanwhile, because its markup went, draws nothing.
void CDrawObjectControlImpl::ShowDraggedModel()
{
    if (const auto view = std::move(hiddenView_))
        view->Stylize();
}

HRESULT CDrawObjectControlImpl::DeleteDragClone()
{
    // The id is cleared before the command is sent, so the clone is forgotten even if sending
    // fails.
    return TransmitCommand(MakeDeleteCloneCmd(std::exchange(cloneId_, kNoClone)));
}

HRESULT CDrawObjectControlImpl::FinishDrag(const ComPtr<IDataChangeCommandGroup>& step, IUnknown** command)
{
    const HRESULT result = step ? step.CopyTo(command) : E_FAIL;
    // Without a usable step the model must reappear here. On success it is not redrawn, and only
    // the hold on its view is dropped.
    if (Failed(result))
        ShowDraggedModel();
    hiddenView_ = nullptr;
    return result;
}

} // namespace vexal
