#pragma once

#include "platform/com/com_object.h"
#include "platform/viewer/collection.h"

#include <vector>

namespace vexal::host {

/// The host has no use for the items' names and keeps none.
class Collection : public IQzCollection
{
public:
    static constexpr ClassInfo kClass{u"Collection", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D03}"),
                                      kCollectionProgId};
    using Interfaces = InterfaceList<IQzCollection>;

    LONG Count() override { return static_cast<LONG>(items_.size()); }
    ComPtr<IUnknown> _Item(LONG index) override { return index >= 1 && index <= Count() ? items_[index - 1] : nullptr; }
    HRESULT _Add(IUnknown* item, StringView name) override { return _InsertAt(Count() + 1, item, name); }
    HRESULT _InsertAt(LONG index, IUnknown* item, StringView name) override;
    HRESULT _DeleteItem(IUnknown* item) override;
    std::optional<LONG> _Index2(IUnknown* item) override;

private:
    std::vector<ComPtr<IUnknown>> items_;
};

} // namespace vexal::host
