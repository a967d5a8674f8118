/*
 * Stamps a record with the time of its change and lists its saved fields as properties.
 */
#include "host/document/record.h"

#include "platform/system/services.h"

namespace vexal::host {

void Record::MarkModified()
{
    Set(RecordField::ModificationStamp, FormatDateTime(Services().now(), u"yyyy-MM-dd HH:mm:ss"));
}

void Record::getInstanceProperties(ObjectFramework::QMXPropertyPtrContainer& into)
{
    definition_ = QMXToolkit::QMXPropertyContainer();
    for (const auto& [field, name] : kRecordAttributes)
        definition_.addProperty({.name = String(name), .value = String(Get(field)), .category = u"Markup"});
    // These pointers lead into `definition_`, so they hold only until the next call refills it.
    for (const QMXToolkit::QMXProperty& property : definition_.getProperties())
        into.addProperty(&property);
}

} // namespace vexal::host
