#pragma once

#include "platform/com/variant.h"
#include "platform/viewer/stamp_resource.h"

namespace vexal {

/// The stamp resources of one page by stamp id, each with the draw list that was read from it. Pointers travel as
/// VT_BYREF. An unknown id or index is E_FAIL; indices count from 1, and a getter refuses a lower one as E_INVALIDARG.
struct IStampResourceManager : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{156CBACB-D320-4520-BB64-EB9BBF949193}");

    /// Takes a `StampResource` to own. For an id that it has already, it answers S_OK and does not take it.
    virtual HRESULT AddStampResource(BSTR stampID, VARIANT resource) = 0;
    /// Whether the manager deletes the resource in the end.
    virtual HRESULT SetStampResourceOwnership(BSTR stampID, VARIANT_BOOL owned) = 0;
    /// Count the stamps that show the resource, for the viewer to read. Nothing is freed at 0; below it is E_FAIL.
    virtual HRESULT IncreaseRefCount(BSTR stampID) = 0;
    virtual HRESULT DecreaseRefCount(BSTR stampID) = 0;
    /// Lends the `StampResource`.
    virtual HRESULT GetStampResource(BSTR stampID, VARIANT* resource) = 0;
    /// S_OK when the id is known.
    virtual HRESULT FindStamp(BSTR stampID) = 0;
    /// The `StampDrawableListHolder`, which the manager owns; null until a stamp has been drawn.
    virtual HRESULT SetStampDrawableList(BSTR stampID, VARIANT holder) = 0;
    virtual HRESULT GetStampDrawableList(BSTR stampID, VARIANT* holder) = 0;
    /// The `VexalOverlay` that the list was read for.
    virtual HRESULT SetStampDLOverlay(BSTR stampID, VARIANT overlay) = 0;
    virtual HRESULT GetStampDLOverlay(BSTR stampID, VARIANT* overlay) = 0;
    /// Forgets every resource.
    virtual HRESULT ClearResourceTable() = 0;
    /// Drops one draw list, or all with their overlays. The next draw reads the stream again.
    virtual HRESULT CleanDrawableList(BSTR stampID) = 0;
    virtual HRESULT ClearOverlay() = 0;
    /// The resources in the order in which they were added, with their ownership and their counts.
    virtual HRESULT GetCount(LONG* count) = 0;
    virtual HRESULT GetStampResourceByIndex(LONG index, VARIANT* resource) = 0;
    virtual HRESULT SetStampResourceOwnershipByIndex(LONG index, VARIANT_BOOL owned) = 0;
    virtual HRESULT GetStampResourceOwnershipByIndex(LONG index, VARIANT_BOOL* owned) = 0;
    virtual HRESULT GetStampResourceRefCnt(LONG index, LONG* count) = 0;
};

} // namespace vexal
