#include "framework/model/instance_id.h"

#include "framework/editor_access.h"
#include "platform/system/services.h"

namespace vexal {
namespace {

constexpr int kLookups = 40;
constexpr std::chrono::milliseconds kPause{500};

/// Without a colon it is all page.
std::pair<StringView, ComPtr<IPage>> KeyAndPage(Editor* editor, StringView instanceId)
{
    const std::size_t colon = instanceId.find(u':');
    if (colon == StringView::npos)
        return {StringView(), FindPage(editor, instanceId)};
    return {instanceId.substr(0, colon), FindPage(editor, instanceId.substr(colon + 1))};
}

} // namespace

HRESULT RegisterByInstanceIdAtOnce(Editor* editor, StringView instanceId, IIdMapItem& model)
{
    const auto [key, page] = KeyAndPage(editor, instanceId);
    const auto id = page && !IsLoadCancelled(editor) ? page->FindId(key) : std::nullopt;
    return id ? page->Add(*id, &model) : E_FAIL;
}

HRESULT RegisterByInstanceId(Editor* editor, StringView instanceId, IIdMapItem& model, OnCancelledLoad onCancel)
{
    const auto [key, page] = KeyAndPage(editor, instanceId);
    if (!page)
        return E_FAIL;

    for (int lookup = 0; lookup < kLookups; ++lookup) {
        if (onCancel == OnCancelledLoad::GiveUp && IsLoadCancelled(editor))
            return E_FAIL;
        if (const auto id = page->FindId(key))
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
