#include "host/document/collection.h"

#include <algorithm>

namespace vexal::host {

HRESULT Collection::_InsertAt(LONG index, IUnknown* item, StringView)
{
    if (!item || index < 1 || index > Count() + 1)
        return E_INVALIDARG;
    items_.insert(items_.begin() + (index - 1), Query<IUnknown>(item));
    return S_OK;
}

HRESULT Collection::_DeleteItem(IUnknown* item)
{
    const auto index = _Index2(item);
    if (index)
        items_.erase(items_.begin() + (*index - 1));
    return index || !item ? S_OK : E_FAIL;
}

/// From the end, where undo finds what it takes away.
std::optional<LONG> Collection::_Index2(IUnknown* item)
{
    const auto found = item ? std::find(items_.rbegin(), items_.rend(), Query<IUnknown>(item)) : items_.rend();
    return found == items_.rend() ? std::nullopt : std::optional(static_cast<LONG>(items_.rend() - found));
}

} // namespace vexal::host
