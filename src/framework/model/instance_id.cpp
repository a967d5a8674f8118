/*
 * Finds the page and markup id that a loaded model belongs to and adds the model to that page. The
 * two functions that take an instance id split it at the first colon and look the key up on the
 * page, once or repeatedly. RegisterLoadedModel instead uses the id that the model already
 * carries.
 */
#include "framework/model/instance_id.h"

#include "framework/editor_access.h"
#include "platform/system/services.h"

namespace vexal {
namespace {

// 40 lookups with 500 ms after each make up the 20 seconds.
constexpr int kLookups = 40;
constexpr std::chrono::milliseconds kPause{500};

StringView KeyIn(StringView instanceId)
{
    const std::size_t colon = instanceId.find(u':');
    return colon == StringView::npos ? StringView() : instanceId.substr(0, colon);
}

/// Without a colon it is all page.
ComPtr<IPage> PageIn(Editor* editor, StringView instanceId)
{
    const std::size_t colon = instanceId.find(u':');
    return FindPage(editor, colon == StringView::npos ? instanceId : instanceId.substr(colon + 1));
}

} // namespace

HRESULT RegisterByInstanceIdAtOnce(Editor* editor, StringView instanceId, IIdMapItem& model)
{
    const auto page = PageIn(editor, instanceId);
    // A cancelled load skips the lookup and fails just as a missing page or record does.
    const auto id = page && !IsLoadCancelled(editor) ? page->FindId(KeyIn(instanceId)) : std::nullopt;
    return id ? page->Add(*id, &model) : E_FAIL;
}

HRESULT RegisterByInstanceId(Editor* editor, StringView instanceId, IIdMapItem& model, OnCancelledLoad onCancel)
{
    const auto page = PageIn(editor, instanceId);
    if (!page)
        return E_FAIL;

    for (int lookup = 0; lookup < kLookups; ++lookup) {
        // Checked before each lookup, so a cancelled load is noticed after one pause at most.
        if (onCancel == OnCancelledLoad::GiveUp && IsLoadCancelled(editor))
            return E_FAIL;
        if (const auto id = page->FindId(KeyIn(instanceId)))
            return page->Add(*id, &model);
        Sleep(kPause);
    }
    return E_FAIL;
}

HRESULT RegisterLoadedModel(const VARIANT& editor, StringView page, IIdMapItem& model)
{
    const auto found = FindPage(PointerIn<Editor>(editor), page);
    if (!found)
        return E_FAIL;
    const MarkupId id = GetValue(model, &IIdMapItem::get_Id);
    return found->Add(id > 0 ? id : found->NewId(), &model);
}

} // namespace vexal
