/*
 * Remembers for each sheet the last viewport, as text, and whether that view still needs a markup.
 * A message from the viewer that the view has changed sets the flag. MaybeAddMarkup then groups
 * the caller's command with one that creates the view markup and one that clears the flag, so that
 * undoing the group sets it again. SetEditor must come first, as the viewer and the sheets are
 * reached through the editor.
 */
#include "callouts/view_markup_helper.h"

#include "callouts/shape_kind.h"
#include "framework/editor_access.h"
#include "framework/environment/resource_strings.h"
#include "framework/model/default_label.h"
#include "platform/viewer/canvas.h"

#include <charconv>

namespace vexal {
namespace {

constexpr int kViewLabelPrefix = 1227;
constexpr LONG kMarkupLevel = 0;

String WithSixDecimals(double number)
{
    // The largest double has 309 digits before the point; sign, point and six decimals bring that
    // to 317.
    char digits[400]; // enough for the largest double
    return FromUtf8({digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 6).ptr});
}

} // namespace

HRESULT ViewMarkupHelper::SetEditor(VARIANT editor)
{
    auto* given = PointerIn<Editor>(editor);
    Viewer* viewer = given ? given->GetViewer() : nullptr;
    // An editor without a viewer is refused before anything changes, so the earlier editor and
    // viewer stay in use.
    if (!viewer)
        return E_FAIL;
    return Guarded([&] {
        ListenTo(viewer);
        return Store(given, editor_);
    });
}

void ViewMarkupHelper::ListenTo(Viewer* viewer)
{
    // Leaving the old viewer first keeps the handler from being registered twice when the same
    // viewer is set again. With null this only unregisters, which FinalRelease relies on.
    if (viewer_)
        viewer_->GetDispatcher().unregisterMessageHandler(*this);
    viewer_ = viewer;
    if (viewer_)
        viewer_->GetDispatcher().registerMessageHandler(*this);
}

HRESULT ViewMarkupHelper::get_CurrentViewNeedsMarkup(BSTR sheetDescriptor, VARIANT_BOOL* needsMarkup)
{
    // Asking about an unknown sheet creates its entry, whose default answer is yes.
    return Guarded([&] { return Return(EntryOf(TextOf(sheetDescriptor)).needsMarkup, needsMarkup); });
}

HRESULT ViewMarkupHelper::put_CurrentViewNeedsMarkup(BSTR sheetDescriptor, VARIANT_BOOL needsMarkup)
{
    return Guarded([&] {
        SheetViewEntry& entry = EntryOf(TextOf(sheetDescriptor));
        // The viewport is stored along with the answer, so that a later message about the same
        // view does not set the flag again. Without a readable viewport the stored one stays.
        entry = {ViewportText().value_or(entry.viewport), needsMarkup};
        return S_OK;
    });
}

/// Only the last view is remembered, so panning away and back again asks for a new markup.
std::unique_ptr<QMXAppMessage::Response>
ViewMarkupHelper::OnMessage(const Notifications::UiItem::UpdateMessage& message)
{
    // The item is recognised by its address, not by its content. Messages about other items change
    // no entry.
    QzVexalSection* sheet = message.item == &Notifications::Tokens::kVIEW ? CurrentSheet(editor_) : nullptr;
    // A new entry has an empty viewport, which differs from what ViewportText gives, so the first
    // message on a sheet marks it as needing a markup. Texts are compared after rounding to six
    // decimals, so a smaller shift may go unnoticed.
    if (const auto viewport = sheet ? ViewportText() : std::nullopt)
        if (SheetViewEntry& entry = EntryOf(sheet->GetPageDescriptor()); entry.viewport != *viewport)
            entry = {*viewport, VARIANT_TRUE};
    return nullptr;
}

HRESULT ViewMarkupHelper::MaybeAddMarkup(BSTR sheetDescriptor, IDataChangeCommand** command)
{
    if (!command || !*command)
        return E_POINTER;
    return Guarded([&] {
        const StringView sheet = TextOf(sheetDescriptor);
        // The caller's command stays as it is, and this counts as success.
        if (EntryOf(sheet).needsMarkup == VARIANT_FALSE)
            return S_OK;
        const auto page = FindPage(editor_, sheet);
        if (!page)
            return E_FAIL;

        const auto create =
            MakeCommand(classes::CreateShapeCmd, {{CreateShapeCmd_Param_OverlayLevel, kMarkupLevel},
                                                  {CreateShapeCmd_Param_ID, page->NewId()},
                                                  {CreateShapeCmd_Param_Page, sheet},
                                                  {CreateShapeCmd_Param_View, ViewportText().value_or(u"")},
                                                  {CreateShapeCmd_Param_Label, NextViewLabel(*page, sheet)},
                                                  {CreateShapeCmd_Param_MarkupType, ShapeKind{0}}});
        const auto note = MakeCommand(classes::ViewMarkupHelperCmd, {{Cmd_Param_Page, sheet}});
        // If either command could not be made there is no group, and the caller still holds the
        // original command.
        const auto group = create && note ? MakeGroup({create, note, *command}) : nullptr;
        if (!group)
            return E_FAIL;
        // The pointer is emptied before the group goes into it, and the reference it held is
        // released at the end of this scope.
        ComPtr<IDataChangeCommand> replaced; // takes the caller's reference
        *replaced.Out() = std::exchange(*command, nullptr);
        return group.AssignTo(command);
    });
}

/// Left, bottom, right and top in page inches.
std::optional<String> ViewMarkupHelper::ViewportText() const
{
    const auto canvas = viewer_ ? viewer_->GetDisplayCanvas() : nullptr;
    const auto shown = canvas ? canvas->GetPageViewport() : std::nullopt;
    // No canvas or no viewport gives no text at all, which callers can tell from a real view.
    if (!shown)
        return std::nullopt;
    return WithSixDecimals(shown->min.x) + u' ' + WithSixDecimals(shown->min.y) + u' ' + WithSixDecimals(shown->max.x)
           + u' ' + WithSixDecimals(shown->max.y);
}

/// Only the shown sheet's markups can be counted; on any other the label has no number.
String ViewMarkupHelper::NextViewLabel(IPage& page, StringView sheet) const
{
    String prefix(LoadResourceString(kViewLabelPrefix));
    MarkupService* service = CurrentMarkupService(editor_);
    const auto markups = service ? service->GetMarkupCollection() : nullptr;
    if (!markups || CurrentSheet(editor_)->GetPageDescriptor() != sheet)
        return prefix;
    // Only shapes count, and a label that already bears the largest 32-bit number is passed over,
    // since no higher one would fit.
    return NextLabel(page, *markups, prefix, [&](IUnknown& markup, MarkupId, IMarkupRecord& record) {
        return Query<IShape2D>(&markup) && NumberAfter(prefix, record.Get(RecordField::Label)) < INT32_MAX;
    });
}

bool ViewMarkupHelperCmd::ReadParams(const Params& params)
{
    params.Read(Cmd_Param_Page, sheet_);
    return true;
}

bool ViewMarkupHelperCmd::Tell(const CommandContext& context, VARIANT_BOOL needsMarkup) const
{
    Editor* editor = context.GetContextHostObject();
    const auto helper = editor ? Query<IViewMarkupHelper2>(editor->GetViewMarkupHelper()) : nullptr;
    // This also records the viewport shown at that moment, on Undo as well. Apply passes the
    // result on, whereas Revert ignores it.
    return helper && Succeeded(helper->put_CurrentViewNeedsMarkup(Bstr(sheet_), needsMarkup));
}

} // namespace vexal
