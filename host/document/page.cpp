/*
 * Keeps one sheet's models and records in two tables, one by markup id and one by record key.
 * AddRecord files a record by key and LinkRecord ties it to an id, while Add puts the model in the
 * same slot, before or after that. Taking an entry out of one table leaves the other as it is.
 * Both Add and LinkRecord raise the counter that NewId goes up from.
 */
#include "host/document/page.h"

#include <limits>

namespace vexal::host {
namespace {

// Names a record by a copy of its key, so it stays usable when the record is gone. `taken` is null
// unless TakeRecordData made the handle.
struct Handle : RecordHandle
{
    explicit Handle(StringView recordKey) : key(recordKey) {}

    String key;
    std::unique_ptr<Record::Contents> taken;
};

/// An id from a file can be as high as ids go, and must not leave the page without new ones.
constexpr MarkupId kHighestCountedId = std::numeric_limits<MarkupId>::max() / 2;

} // namespace

HRESULT Page::Add(MarkupId id, IIdMapItem* item)
{
    if (id <= 0 || !item)
        return E_INVALIDARG;
    Slot& slot = slots_[id];
    // Adding the same object again is fine, but an id never passes from one model to another
    // without a Remove between.
    if (slot.model && !IsSameObject(slot.model, item))
        return E_FAIL;
    slot.model = item;
    if (id <= kHighestCountedId)
        highestId_ = std::max(highestId_, id);
    return item->put_Id(id);
}

HRESULT Page::Remove(MarkupId id)
{
    // Drops the slot's link to the record too; the record itself stays in `records_`.
    return slots_.extract(id) ? S_OK : E_FAIL;
}

ComPtr<IIdMapItem> Page::GetItemModel(MarkupId id)
{
    const auto slot = slots_.find(id);
    return slot == slots_.end() ? nullptr : slot->second.model;
}

Record* Page::RecordOf(MarkupId id) const
{
    const auto slot = slots_.find(id);
    return slot == slots_.end() ? nullptr : slot->second.record.Get();
}

MarkupId Page::NewId()
{
    // Ids above kHighestCountedId are stored without raising the counter, so the next number may
    // be in use: from 7, with 8 taken, this gives 9.
    while (slots_.contains(++highestId_)) {
    }
    return highestId_;
}

std::optional<MarkupId> Page::FindId(StringView instanceId)
{
    const auto record = records_.find(String(KeyOf(instanceId)));
    return record == records_.end() ? std::nullopt : std::optional(record->second->data.markupId);
}

std::optional<MarkupId> Page::ResolveId(const VARIANT& id)
{
    const double number = NumberIn(id).value_or(0);
    // The negated range test also turns away NaN, and it must come before the cast, which is
    // undefined for a number out of range. 2.5 casts to 2, differs and is refused.
    if (!(number >= 1 && number <= std::numeric_limits<MarkupId>::max()) || static_cast<MarkupId>(number) != number)
        return std::nullopt;
    return static_cast<MarkupId>(number);
}

String Page::NewInstanceId()
{
    String key;
    do
        key = u"m" + ToString(++keysMade_);
    while (records_.contains(key));
    return key + u':' + name_;
}

HRESULT Page::LinkRecord(MarkupId id, IMarkupRecord* record)
{
    if (id <= 0 || !record)
        return E_INVALIDARG;
    Slot& slot = slots_[id];
    slot.record = static_cast<Record*>(record);
    slot.record->data.markupId = id;
    if (id <= kHighestCountedId)
        highestId_ = std::max(highestId_, id);
    return S_OK;
}

String Page::GetName()
{
    return u"Reviewer";
}

Record& Page::AddRecord(StringView key)
{
    String unique(key);
    // NewInstanceId gives "m4:A" on a sheet named A; only "m4" is kept, as the sheet's name is
    // appended below.
    if (unique.empty() || records_.contains(unique))
        unique = KeyOf(NewInstanceId());
    const ComPtr<Record> record = MakeObject<Record>();
    record->Set(RecordField::InstanceId, unique + u':' + name_);
    record->Set(RecordField::Status, u"<None>");
    return *records_.emplace(std::move(unique), record).first->second;
}

MarkupManager::Created Page::CreateRecord(const NewRecord& fields)
{
    Record& record = AddRecord(KeyOf(fields.instanceId));
    record.Set(RecordField::Type, fields.type);
    record.Set(RecordField::Category, fields.category);
    record.Set(RecordField::Label, fields.label);
    record.Set(RecordField::Name, fields.name);
    record.Set(RecordField::Author, GetName());
    record.Set(RecordField::Notes, fields.notes);
    record.Set(RecordField::View, fields.view);
    return {&record, std::make_unique<Handle>(record.Key())};
}

void Page::RemoveRecord(std::unique_ptr<RecordHandle> handle)
{
    if (handle)
        records_.erase(static_cast<Handle&>(*handle).key);
}

std::unique_ptr<RecordHandle> Page::TakeRecordData(IMarkupRecord& record)
{
    const ComPtr own = &static_cast<Record&>(record);
    auto handle = std::make_unique<Handle>(own->Key());
    // The key is part of the contents, so the handle must copy it before they move out. `own`
    // keeps the record alive when the erase drops the table's reference.
    handle->taken = std::make_unique<Record::Contents>(std::move(own->contents));
    records_.erase(handle->key);
    return handle;
}

bool Page::GiveRecordData(std::unique_ptr<RecordHandle> data, IMarkupRecord& record)
{
    auto* handle = static_cast<Handle*>(data.get());
    if (!handle || !handle->taken)
        return false;
    auto& own = static_cast<Record&>(record);
    // The contents that come in carry the id of the record they were taken from. Putting this
    // one's own id back keeps it in step with its key in `records_`: contents of "m2:A" given to
    // "m5:A" leave it "m5:A".
    const String instanceId(own.Identifier());
    own.contents = std::move(*handle->taken);
    own.Set(RecordField::InstanceId, instanceId);
    return true;
}

std::vector<Record*> Page::RecordsWithoutModel() const
{
    std::vector<Record*> records;
    for (const auto& [id, slot] : slots_)
        if (slot.record && !slot.model)
            records.push_back(slot.record.Get());
    std::ranges::sort(records, {}, [](const Record* record) { return record->data.markupId; });
    return records;
}

std::vector<ComPtr<IIdMapItem>> Page::AllModels() const
{
    std::vector<ComPtr<IIdMapItem>> models;
    for (const auto& [id, slot] : slots_)
        if (slot.model)
            models.push_back(slot.model);
    return models;
}

} // namespace vexal::host
