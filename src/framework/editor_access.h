#pragma once

#include "platform/viewer/editor.h"

namespace vexal {

class VexalOverlay;
struct IStampResourceManager;

// The ways from the editor to what the library needs of the viewer. Each gives null when a link is missing,
// the editor itself included.

/// The sheet that is shown.
QzVexalSection* CurrentSheet(Editor* editor);
MarkupService* CurrentMarkupService(Editor* editor);
VexalOverlay* CurrentOverlay(Editor* editor, int level);

ComPtr<IPage> FindPage(Editor* editor, StringView page);
ComPtr<IMarkupRecord> FindRecord(Editor* editor, StringView page, MarkupId id);
ComPtr<IStampResourceManager> FindStampResources(Editor* editor, StringView page);

/// False while the viewer has selection colours and grips switched off.
bool ShowsSelection(Editor* editor);

/// Draws the grips of the selection again.
void RedisplaySelection(Editor* editor, bool refreshMenu = false);

/// Whether the viewer has given up loading the section.
bool ReadLockedFlagBit3(SectionLoadState& state);
bool IsLoadCancelled(Editor* editor);

} // namespace vexal
