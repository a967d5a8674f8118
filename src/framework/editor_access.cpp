/*
 * Follows the links from an editor to its viewer, sheet, pages and selection, and stops at the
 * first one that is missing. The markup service and the overlay are reached through CurrentSheet,
 * and a record through FindPage, so those two hold the null checks for the links before them. The
 * load state is read under its lock.
 */
#include "framework/editor_access.h"

#include "interfaces/selection_set.h"
#include "interfaces/stamp_resources.h"
#include "platform/viewer/canvas.h"

namespace vexal {

QzVexalSection* CurrentSheet(Editor* editor)
{
    Viewer* viewer = editor ? editor->GetViewer() : nullptr;
    // The cast gives null for a section of another class, which callers then see as no sheet at
    // all.
    return viewer ? dynamic_cast<QzVexalSection*>(viewer->GetSection()) : nullptr;
}

MarkupService* CurrentMarkupService(Editor* editor)
{
    QzVexalSection* sheet = CurrentSheet(editor);
    return sheet ? sheet->GetMarkupService() : nullptr;
}

VexalOverlay* CurrentOverlay(Editor* editor, int level)
{
    QzVexalSection* sheet = CurrentSheet(editor);
    VexalScene* scene = sheet ? sheet->GetScene() : nullptr;
    return scene ? scene->GetOverlay(level) : nullptr;
}

ComPtr<IPage> FindPage(Editor* editor, StringView page)
{
    return editor ? editor->GetPage(page) : nullptr;
}

ComPtr<IMarkupRecord> FindRecord(Editor* editor, StringView page, MarkupId id)
{
    const auto found = FindPage(editor, page);
    return found ? found->FindMarkupRecord(id) : nullptr;
}

ComPtr<IStampResourceManager> FindStampResources(Editor* editor, StringView page)
{
    return editor ? Query<IStampResourceManager>(editor->GetPageObject(page)) : nullptr;
}

bool ShowsSelection(Editor* editor)
{
    Viewer* viewer = editor ? editor->GetViewer() : nullptr;
    // Without a viewer the answer is true, since nothing has switched the display off.
    return !viewer || viewer->ShowsSelection();
}

void RedisplaySelection(Editor* editor, bool refreshMenu)
{
    Viewer* viewer = editor ? editor->GetViewer() : nullptr;
    // The selection is looked up only when there is a viewer, so finding one implies that viewer
    // is not null in the call below.
    if (const auto selection = viewer ? Query<ISelectionSet2>(editor->GetSelectionSet()) : nullptr)
        selection->UpdateDisplay(viewer->GetDisplayCanvas().Get(), ToVariantBool(refreshMenu), VARIANT_FALSE);
}

bool ReadLockedFlagBit3(SectionLoadState& state)
{
    // The guard holds the state's mutex until the flag has been tested.
    const std::scoped_lock guard(state.lock);
    return (state.flags & SectionLoadState::kCancelled) != 0;
}

bool IsLoadCancelled(Editor* editor)
{
    QzSection* section = editor ? editor->GetActiveSection() : nullptr;
    return section && ReadLockedFlagBit3(section->GetStateObject());
}

} // namespace vexal
