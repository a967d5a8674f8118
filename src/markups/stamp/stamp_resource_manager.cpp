/*
 * Keeps a table of stamp resources with their draw lists, use counts and overlays, reachable by id
 * or by an index that starts at 1. Pointers pass through the interface as by-reference variants:
 * resources and draw lists handed in become the table's own, while overlays are only borrowed. The
 * records sit in a deque and the id map points into it, so records are only ever added at the end
 * or cleared all together. FindDrawList is the typed way to a list for code that draws.
 */
#include "markups/stamp/stamp_resource_manager.h"

#include <tuple>

namespace vexal {
namespace {

template <class T>
HRESULT ReturnPointer(T* pointer, VARIANT* out)
{
    // The variant carries the bare pointer and no ownership, so the record goes on holding the
    // object.
    return ReturnVariant(Variant::ByRef<T>(pointer), out);
}

} // namespace

CStampResourceManager::StampResourceRecord* CStampResourceManager::Find(BSTR stampID) const
{
    const auto found = byId_.find(TextOf(stampID));
    return found == byId_.end() ? nullptr : found->second;
}

CStampResourceManager::StampResourceRecord* CStampResourceManager::At(LONG index)
{
    // Index 1 is the first record. With three records, 0 and 4 both give null.
    return index >= 1 && index <= std::ssize(records_) ? &records_[index - 1] : nullptr;
}

HRESULT CStampResourceManager::CheckIndex(LONG index, const void* out)
{
    // An index below 1 or a null output is the caller's mistake and gives E_INVALIDARG, while an
    // index past the end gives E_FAIL.
    if (index < 1 || !out)
        return E_INVALIDARG;
    return At(index) ? S_OK : E_FAIL;
}

HRESULT CStampResourceManager::AddStampResource(BSTR stampID, VARIANT resource)
{
    // The first resource under an id stays. Adding the id again succeeds, but the pointer passed
    // is not taken over.
    if (Find(stampID))
        return S_OK;
    if (resource.vt != VT_BYREF)
        return E_FAIL;
    return Guarded([&] {
        // The record goes in before its map entry because the map's key is a view of the record's
        // own id text; adding to the end of a deque does not move the elements already there. The
        // resource is taken over last, so if either insertion throws, the pointer still belongs to
        // the caller.
        records_.push_back({String(TextOf(stampID)), nullptr});
        StampResourceRecord& record = records_.back();
        byId_.emplace(record.id, &record);
        record.resource.reset(PointerIn<StampResource>(resource));
        return S_OK;
    });
}

HRESULT CStampResourceManager::SetStampResourceOwnership(BSTR stampID, VARIANT_BOOL owned)
{
    auto* record = Find(stampID);
    return record ? Store(owned != VARIANT_FALSE, record->owned) : E_FAIL;
}

HRESULT CStampResourceManager::IncreaseRefCount(BSTR stampID)
{
    auto* record = Find(stampID);
    return record ? Store(record->references + 1, record->references) : E_FAIL;
}

HRESULT CStampResourceManager::DecreaseRefCount(BSTR stampID)
{
    auto* record = Find(stampID);
    // The count does not go below zero: a decrease at 0 fails. Reaching zero frees nothing here.
    return record && record->references > 0 ? Store(record->references - 1, record->references) : E_FAIL;
}

HRESULT CStampResourceManager::GetStampResource(BSTR stampID, VARIANT* resource)
{
    const auto* record = Find(stampID);
    // A known id whose resource is null still succeeds, with a null pointer in the variant.
    return record ? ReturnPointer(record->resource.get(), resource) : E_FAIL;
}

HRESULT CStampResourceManager::SetStampDrawableList(BSTR stampID, VARIANT holder)
{
    auto* record = Find(stampID);
    if (!record || holder.vt != VT_BYREF)
        return E_FAIL;
    // Resetting a unique_ptr to the pointer it already holds would delete the list and keep the
    // dead pointer, so the same holder given twice is left alone.
    if (auto* given = PointerIn<StampDrawableListHolder>(holder); given != record->holder.get())
        record->holder.reset(given);
    return S_OK;
}

HRESULT CStampResourceManager::GetStampDrawableList(BSTR stampID, VARIANT* holder)
{
    const auto* record = Find(stampID);
    return record ? ReturnPointer(record->holder.get(), holder) : E_FAIL;
}

HRESULT CStampResourceManager::SetStampDLOverlay(BSTR stampID, VARIANT overlay)
{
    auto* record = Find(stampID);
    return record && overlay.vt == VT_BYREF ? Store(PointerIn<VexalOverlay>(overlay), record->overlay) : E_FAIL;
}

HRESULT CStampResourceManager::GetStampDLOverlay(BSTR stampID, VARIANT* overlay)
{
    const auto* record = Find(stampID);
    return record ? ReturnPointer(record->overlay, overlay) : E_FAIL;
}

HRESULT CStampResourceManager::ClearResourceTable()
{
    // Resources that are not owned must be let go before the records are destroyed, as the
    // unique_ptr would delete them. Draw lists are deleted whatever the flag says.
    for (StampResourceRecord& record : records_)
        if (!record.owned)
            std::ignore = record.resource.release();
    // The map goes first, because its keys view texts that live in the records.
    byId_.clear();
    records_.clear();
    return S_OK;
}

HRESULT CStampResourceManager::CleanDrawableList(BSTR stampID)
{
    auto* record = Find(stampID);
    // Only the list goes; the record keeps its overlay pointer, which ClearOverlay resets as well.
    return record ? Store(nullptr, record->holder) : E_FAIL;
}

HRESULT CStampResourceManager::ClearOverlay()
{
    // The resources and use counts stay, so the lists can be read again from the same records.
    for (StampResourceRecord& record : records_) {
        record.overlay = nullptr;
        record.holder.reset();
    }
    return S_OK;
}

HRESULT CStampResourceManager::GetStampResourceByIndex(LONG index, VARIANT* resource)
{
    RETURN_IF_FAILED(CheckIndex(index, resource));
    return ReturnPointer(At(index)->resource.get(), resource);
}

HRESULT CStampResourceManager::SetStampResourceOwnershipByIndex(LONG index, VARIANT_BOOL owned)
{
    // The setter has no output to check, so an index of 0 gives E_FAIL here, not the E_INVALIDARG
    // of the getters.
    auto* record = At(index);
    return record ? Store(owned != VARIANT_FALSE, record->owned) : E_FAIL;
}

HRESULT CStampResourceManager::GetStampResourceOwnershipByIndex(LONG index, VARIANT_BOOL* owned)
{
    RETURN_IF_FAILED(CheckIndex(index, owned));
    return Return(ToVariantBool(At(index)->owned), owned);
}

HRESULT CStampResourceManager::GetStampResourceRefCnt(LONG index, LONG* count)
{
    RETURN_IF_FAILED(CheckIndex(index, count));
    return Return(At(index)->references, count);
}

HRESULT FindDrawList(IStampResourceManager& resources, StringView stampId, const VexalDrawList*& list)
{
    Variant found;
    RETURN_IF_FAILED(resources.GetStampDrawableList(Bstr(stampId), &found));
    const auto* holder = PointerIn<StampDrawableListHolder>(found);
    // The list still belongs to the manager, and the pointer is good only until that holder is
    // replaced or cleared.
    return Store(holder ? &holder->list : nullptr, list);
}

} // namespace vexal
