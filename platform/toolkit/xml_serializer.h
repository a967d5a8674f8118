#pragma once

#include "platform/com/strings.h"

namespace vexal::QMXCore {

/// Where a model writes its element. Names are in the empty namespace; escaping is the serializer's affair.
class QMXXMLSerializer
{
public:
    virtual ~QMXXMLSerializer() = default;

    virtual void startElement(StringView name) = 0;
    /// Adds to the element just started. An element keeps the first value given under a name.
    virtual void addAttribute(StringView name, StringView value) = 0;
    virtual void endElement() = 0;
};

/// An element that is open for as long as this lives, so that no early return leaves it unclosed.
class XmlElement
{
public:
    XmlElement(QMXXMLSerializer& serializer, StringView name) : serializer_(serializer)
    {
        serializer_.startElement(name);
    }
    XmlElement(const XmlElement&) = delete;
    XmlElement& operator=(const XmlElement&) = delete;
    ~XmlElement() { serializer_.endElement(); }

    void Add(StringView name, StringView value) { serializer_.addAttribute(name, value); }

    /// For writing children, once all attributes are added.
    QMXXMLSerializer& Serializer() const { return serializer_; }

private:
    QMXXMLSerializer& serializer_;
};

} // namespace vexal::QMXCore
