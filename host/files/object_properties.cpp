/*
 * Carries object properties between a record and XML in both directions. One table pairs attribute
 * names with members, and reader and writer both walk it, so a field added there is saved and
 * loaded alike. The serializer wrapper counts nesting to find its element's end.
 */
#include "host/files/object_properties.h"

#include "interfaces/classes.h"
#include "interfaces/custom_stamp.h"

namespace vexal::host {
namespace {

using QMXToolkit::QMXProperty;

constexpr std::pair<StringView, String QMXProperty::*> kAttributes[] = {
    {u"Name", &QMXProperty::name}, {u"Value", &QMXProperty::value}, {u"Category", &QMXProperty::category},
    {u"Type", &QMXProperty::type}, {u"Units", &QMXProperty::units},
};

void Write(QMXCore::QMXXMLSerializer& writer, const QMXProperty& property)
{
    QMXCore::XmlElement element(writer, u"ObjectProperty");
    element.Add(u"Guid", ToString(IObjectProperty::kIid));
    for (const auto& [name, text] : kAttributes)
        element.Add(name, property.*text);
}

} // namespace

bool IsObjectProperty(const GUID& guid)
{
    return guid == IObjectProperty::kIid || guid == classes::ObjectProperty.clsid;
}

QMXProperty ReadObjectProperty(const XmlTag& tag)
{
    QMXProperty property;
    for (const auto& [name, text] : kAttributes)
        property.*text = tag.Find(name).value_or(u"");
    return property;
}

void WithObjectProperties::startElement(StringView name)
{
    ++depth_;
    writer_.startElement(name);
}

void WithObjectProperties::endElement()
{
    // For start, start, end, end the depth runs 1, 2, 1, 0. The properties go straight to
    // `writer_`, so they leave the depth alone.
    if (--depth_ == 0)
        for (const QMXProperty& property : properties_.getProperties())
            Write(writer_, property);
    writer_.endElement();
}

} // namespace vexal::host
