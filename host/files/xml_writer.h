#pragma once

#include "host/files/files.h"
#include "platform/toolkit/xml_serializer.h"

#include <utility>
#include <vector>

namespace vexal::host {

/// Writes indented UTF-8 that is well-formed whatever it is given.
class XmlWriter final : public QMXCore::QMXXMLSerializer
{
public:
    /// The sink is called from inside the library, so it must not throw.
    explicit XmlWriter(Sink sink) : sink_(std::move(sink)) {}

    void startElement(StringView name) override;
    void addAttribute(StringView name, StringView value) override;
    void endElement() override;

    /// Gives the sink what it has not had yet. Not while an element may still get attributes.
    void Flush();

private:
    void Indent() { xml_.append(2 * open_.size(), ' '); }

    Sink sink_;
    std::string xml_; ///< since the last flush
    std::vector<std::string> open_;
    bool isInStartTag_ = false;
    /// Where in `xml_` the names of that tag's attributes are: offset and length.
    std::vector<std::pair<std::size_t, std::size_t>> attributeNames_;
};

} // namespace vexal::host
