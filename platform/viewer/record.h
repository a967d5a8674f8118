#pragma once

#include "platform/com/com_ptr.h"
#include "platform/viewer/observable.h"

#include <memory>

namespace vexal {

/// The key by which commands find a model on its page. 0 and below mean none.
using MarkupId = std::int32_t;

enum class RecordField
{
    InstanceId, ///< "key:sheet"; names the markup across saves
    Type,
    Category,
    Label,
    LabelFromName, ///< "0" once the label was chosen; empty or "1" while it follows the name
    Name,
    Author,
    Status,
    Notes,
    Version,
    View,
    ModificationStamp,
};

/// The viewer's own object behind a record.
struct MarkupRecordData
{
    MarkupId markupId = 0;
};

struct IMarkupRecordData : Extends<IUnknown>
{
    static constexpr IID kIid = Guid(u"{C543F6D9-796A-4828-B23D-DA64125D0AF1}");

    /// Null for a record that has none.
    virtual const MarkupRecordData* GetObject() = 0;
};

/// A markup's entry in the viewer's markup list: the review data that goes with the geometry.
struct IMarkupRecord : Extends<IMarkupRecordData>
{
    static constexpr IID kIid = Guid(u"{71D0B6E8-4A2F-4D19-B3C5-08E7F59A6C41}");

    /// Valid until the field changes.
    virtual StringView Get(RecordField field) = 0;
    virtual void Set(RecordField field, StringView text) = 0;
    /// Sets the modification stamp to now.
    virtual void MarkModified() = 0;
    /// Tells those who show the record that it got the data of an earlier one.
    virtual void NotifyRestored() = 0;
    /// The positive number that the markup's segments carry.
    virtual int SegmentIdentifier() = 0;
    /// The record as the viewer's lists know it; a stamp's object properties are kept there.
    virtual ObjectFramework::ObservableLegacyInstance& PropertyOwner() = 0;
};

/// What a new record starts with.
struct NewRecord
{
    StringView instanceId;
    StringView label;
    StringView notes;
    StringView name;
    StringView view;
    StringView category;
    StringView type;
};

/// A token for a record, or for the data taken out of one. Destroying it leaves every record as it is.
class RecordHandle
{
public:
    virtual ~RecordHandle() = default;
};

/// Keeps the records of one section.
class MarkupManager
{
public:
    struct Created
    {
        ComPtr<IMarkupRecord> record; ///< null when the record was refused
        std::unique_ptr<RecordHandle> handle;
    };

    virtual ~MarkupManager() = default;

    /// The name of the reviewer, for the note of a new record.
    virtual String GetName() = 0;
    virtual Created CreateRecord(const NewRecord& fields) = 0;
    /// Removes the record that now has the handle's instance id. A null handle is fine.
    virtual void RemoveRecord(std::unique_ptr<RecordHandle> handle) = 0;
    /// Takes the record out of the list and moves all its fields into the handle; null on failure.
    virtual std::unique_ptr<RecordHandle> TakeRecordData(IMarkupRecord& record) = 0;
    /// Replaces all fields of `record` by those taken before.
    virtual bool GiveRecordData(std::unique_ptr<RecordHandle> data, IMarkupRecord& record) = 0;
};

} // namespace vexal
