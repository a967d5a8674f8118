#pragma once

#include "interfaces/classes.h"
#include "interfaces/stamp_resources.h"
#include "platform/com/com_object.h"
#include "platform/renderer/draw_list.h"

#include <deque>
#include <unordered_map>

namespace vexal {

/// How a draw list is handed to the manager.
struct StampDrawableListHolder
{
    VexalDrawList list;
};

/// The stamp resources of one page. All stamps with one id draw from one list.
class CStampResourceManager : public IStampResourceManager
{
public:
    using Interfaces = InterfaceList<IStampResourceManager>;
    static constexpr const ClassInfo& kClass = classes::StampResourceManager;

    void FinalRelease() { ClearResourceTable(); }

    HRESULT AddStampResource(BSTR stampID, VARIANT resource) override;
    HRESULT SetStampResourceOwnership(BSTR stampID, VARIANT_BOOL owned) override;
    HRESULT IncreaseRefCount(BSTR stampID) override;
    HRESULT DecreaseRefCount(BSTR stampID) override;
    HRESULT GetStampResource(BSTR stampID, VARIANT* resource) override;
    HRESULT FindStamp(BSTR stampID) override { return Find(stampID) ? S_OK : E_FAIL; }
    HRESULT SetStampDrawableList(BSTR stampID, VARIANT holder) override;
    HRESULT GetStampDrawableList(BSTR stampID, VARIANT* holder) override;
    HRESULT SetStampDLOverlay(BSTR stampID, VARIANT overlay) override;
    HRESULT GetStampDLOverlay(BSTR stampID, VARIANT* overlay) override;
    HRESULT ClearResourceTable() override;
    HRESULT CleanDrawableList(BSTR stampID) override;
    HRESULT ClearOverlay() override;
    HRESULT GetCount(LONG* count) override { return Return(static_cast<LONG>(records_.size()), count); }
    HRESULT GetStampResourceByIndex(LONG index, VARIANT* resource) override;
    HRESULT SetStampResourceOwnershipByIndex(LONG index, VARIANT_BOOL owned) override;
    HRESULT GetStampResourceOwnershipByIndex(LONG index, VARIANT_BOOL* owned) override;
    HRESULT GetStampResourceRefCnt(LONG index, LONG* count) override;

private:
    struct StampResourceRecord
    {
        String id;
        std::unique_ptr<StampResource> resource; ///< let go rather than deleted while it is not `owned`
        std::unique_ptr<StampDrawableListHolder> holder{};
        VexalOverlay* overlay = nullptr;
        LONG references = 0;
        bool owned = true;
    };

    StampResourceRecord* Find(BSTR stampID) const;
    StampResourceRecord* At(LONG index);
    /// What a getter by index answers before it writes.
    HRESULT CheckIndex(LONG index, const void* out);

    std::deque<StampResourceRecord> records_;
    std::unordered_map<StringView, StampResourceRecord*> byId_;
};

/// The list that has been read for that id. Success with a null list says that none has been yet.
HRESULT FindDrawList(IStampResourceManager& resources, StringView stampId, const VexalDrawList*& list);

} // namespace vexal
