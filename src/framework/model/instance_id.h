#pragma once

#include "platform/viewer/editor.h"

namespace vexal {

/// Ties a saved model to its record; the value reads "key:page".
inline constexpr StringView kInstanceIdAttribute = u"VexalInstanceID";

enum class OnCancelledLoad
{
    GiveUp,
    KeepWaiting,
};

/// Registers a model that is being loaded under the markup id of the record that `instanceId` names.
/// The viewer may still be reading its records, so this waits up to 20 seconds for that one to appear.
HRESULT RegisterByInstanceId(Editor* editor, StringView instanceId, IIdMapItem& model,
                             OnCancelledLoad onCancel = OnCancelledLoad::GiveUp);

/// The same with one attempt and no wait.
HRESULT RegisterByInstanceIdAtOnce(Editor* editor, StringView instanceId, IIdMapItem& model);

/// Registers a loaded model with its page, under a new id unless it has one. `editor` is VT_BYREF.
HRESULT RegisterLoadedModel(const VARIANT& editor, StringView page, IIdMapItem& model);

} // namespace vexal
