#pragma once

#include "host/document/record.h"
#include "platform/viewer/page.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace vexal::host {

/// The models and the records of one sheet.
class Page : public IPage, public MarkupManager
{
public:
    using Interfaces = InterfaceList<IPage>;

    explicit Page(StringView name) : name_(name) {}

    HRESULT Add(MarkupId id, IIdMapItem* item) override;
    HRESULT Remove(MarkupId id) override;
    ComPtr<IIdMapItem> GetItemModel(MarkupId id) override;
    MarkupId NewId() override;
    std::optional<MarkupId> FindId(StringView instanceId) override;
    std::optional<MarkupId> ResolveId(const VARIANT& id) override;
    String NewInstanceId() override;
    HRESULT LinkRecord(MarkupId id, IMarkupRecord* record) override;
    ComPtr<IMarkupRecord> FindMarkupRecord(MarkupId id) override { return RecordOf(id); }

    String GetName() override;
    Created CreateRecord(const NewRecord& fields) override;
    void RemoveRecord(std::unique_ptr<RecordHandle> handle) override;
    std::unique_ptr<RecordHandle> TakeRecordData(IMarkupRecord& record) override;
    bool GiveRecordData(std::unique_ptr<RecordHandle> data, IMarkupRecord& record) override;

    /// Makes `NewId` answer only ids above that one.
    void ReserveIdsUpTo(MarkupId id) { highestId_ = std::max(highestId_, id); }
    Record* RecordOf(MarkupId id) const;
    /// An empty record; it gets a new key when `key` is empty or taken.
    Record& AddRecord(StringView key);
    /// Those that a file had without their markup, in ascending order of id.
    std::vector<Record*> RecordsWithoutModel() const;
    /// Markups, their parts, and drag clones.
    std::vector<ComPtr<IIdMapItem>> AllModels() const;

private:
    struct Slot
    {
        ComPtr<IIdMapItem> model;
        ComPtr<Record> record;
    };

    /// Keys that count up get neighbouring buckets, which spares a large table its cache misses.
    struct KeyHash
    {
        std::size_t operator()(StringView key) const
        {
            std::size_t hash = 0;
            for (const char16_t c : key)
                hash = hash * 11 + c;
            return hash;
        }
    };

    String name_;
    std::unordered_map<MarkupId, Slot> slots_;
    std::unordered_map<String, ComPtr<Record>, KeyHash> records_; ///< by key
    MarkupId highestId_ = 0;
    std::int64_t keysMade_ = 0;
};

} // namespace vexal::host
