#pragma once

#include "platform/com/com_object.h"
#include "platform/viewer/collection.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace vexal::host {

/// An ordered set of objects. It keeps them in short runs, so that finding, inserting or removing one among a hundred
/// thousand touches one run and the runs' counters. Nobody asks for the names, so they are not kept.
class Collection : public IQzCollection
{
public:
    using Interfaces = InterfaceList<IQzCollection>;
    static constexpr ClassInfo kClass{u"Collection", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D03}"),
                                      kCollectionProgId};

    LONG Count() override { return static_cast<LONG>(runOf_.size()); }
    ComPtr<IUnknown> _Item(LONG index) override;
    HRESULT _Add(IUnknown* item, StringView name) override { return _InsertAt(Count() + 1, item, name); }
    /// S_FALSE, and no change, for an object that is in the list already.
    HRESULT _InsertAt(LONG index, IUnknown* item, StringView name) override;
    HRESULT _DeleteItem(IUnknown* item) override;
    std::optional<LONG> _Index2(IUnknown* item) override;
    /// Names are never kept, whatever this says.
    void put__IsNamed(VARIANT_BOOL named) override { isNamed_ = named; }
    VARIANT_BOOL IsNamed() const { return isNamed_; }

private:
    struct Run
    {
        LONG first = 1; ///< the index of its first item
        std::vector<ComPtr<IUnknown>> items;
    };
    using Runs = std::vector<std::unique_ptr<Run>>;

    /// The last run that starts at or before `index`.
    Runs::iterator RunAt(LONG index);
    void ShiftRunsAfter(Runs::iterator run, LONG by);
    void Split(Runs::iterator run);

    Runs runs_; ///< none is empty
    std::unordered_map<IUnknown*, Run*> runOf_;
    VARIANT_BOOL isNamed_ = VARIANT_TRUE;
};

} // namespace vexal::host
