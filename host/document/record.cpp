#include "host/document/record.h"

#include "platform/system/services.h"

namespace vexal::host {

void Record::MarkModified()
{
    Set(RecordField::ModificationStamp, FormatDateTime(Services().now(), u"yyyy-MM-dd HH:mm:ss"));
}

QMXToolkit::QMXPropertyContainer Record::getInstanceProperties()
{
    QMXToolkit::QMXPropertyContainer properties;
    for (const auto& [field, name] : kRecordAttributes)
        properties.addProperty({.name = String(name), .value = String(Get(field)), .category = u"Markup"});
    return properties;
}

} // namespace vexal::host
