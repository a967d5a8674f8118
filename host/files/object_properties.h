#pragma once

#include "host/files/xml_reader.h"
#include "platform/com/guid.h"
#include "platform/toolkit/properties.h"
#include "platform/toolkit/xml_serializer.h"

namespace vexal::host {

// A stamp's object properties live in its record but are saved as children of its element. The library reads those
// children and leaves writing them to the viewer.

/// Their elements name an interface in "Guid", where all others name their class.
bool IsObjectProperty(const GUID& guid);
QMXToolkit::QMXProperty ReadObjectProperty(const XmlTag& tag);

/// Passes on what a model writes, and adds the properties as the last children of its element.
class WithObjectProperties final : public QMXCore::QMXXMLSerializer
{
public:
    WithObjectProperties(QMXXMLSerializer& writer, const QMXToolkit::QMXPropertyContainer& properties)
        : writer_(writer), properties_(properties)
    {}

    void startElement(StringView name) override;
    void addAttribute(StringView name, StringView value) override { writer_.addAttribute(name, value); }
    void endElement() override;

private:
    QMXXMLSerializer& writer_;
    const QMXToolkit::QMXPropertyContainer& properties_;
    int depth_ = 0;
};

} // namespace vexal::host
