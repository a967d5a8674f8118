#pragma once

#include "platform/com/com_object.h"
#include "platform/viewer/record.h"

#include <array>

namespace vexal::host {

/// The fields of a record that are saved as they are, by the names of their attributes.
inline constexpr std::pair<RecordField, StringView> kRecordAttributes[] = {
    {RecordField::Type, u"Type"},
    {RecordField::Category, u"Category"},
    {RecordField::Label, u"Label"},
    {RecordField::LabelFromName, u"LabelFromName"},
    {RecordField::Name, u"Name"},
    {RecordField::Status, u"Status"},
    {RecordField::Author, u"Author"},
    {RecordField::Notes, u"Notes"},
    {RecordField::Version, u"Version"},
    {RecordField::View, u"View"},
    {RecordField::ModificationStamp, u"Modified"},
};

/// The key of "key:sheet", or of a bare key.
constexpr StringView KeyOf(StringView instanceId)
{
    return instanceId.substr(0, instanceId.find(u':'));
}

class Record : public IMarkupRecord, public ObjectFramework::ObservableLegacyStoredInstance
{
public:
    using Interfaces = InterfaceList<IMarkupRecord>;

    /// All that a delete takes out of a record and its undo gives back.
    struct Contents
    {
        std::array<String, std::size(kRecordAttributes) + 1> fields;
        QMXToolkit::QMXPropertyContainer properties;
    };

    const MarkupRecordData* GetObject() override { return &data; }
    StringView Get(RecordField field) override { return contents.fields[static_cast<std::size_t>(field)]; }
    void Set(RecordField field, StringView text) override { contents.fields[static_cast<std::size_t>(field)] = text; }
    void MarkModified() override;
    /// The host shows no list of records.
    void NotifyRestored() override {}
    int SegmentIdentifier() override { return data.markupId; }
    ObjectFramework::ObservableLegacyInstance& PropertyOwner() override { return *this; }

    StringView Identifier() override { return Get(RecordField::InstanceId); }
    QMXToolkit::QMXPropertyContainer& Properties() override { return contents.properties; }
    void getInstanceProperties(ObjectFramework::QMXPropertyPtrContainer& into) override;

    StringView Key() { return KeyOf(Identifier()); }

    MarkupRecordData data;
    Contents contents;

private:
    QMXToolkit::QMXPropertyContainer definition_; ///< what `getInstanceProperties` last handed out
};

} // namespace vexal::host
