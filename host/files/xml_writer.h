#pragma once

#include "platform/toolkit/xml_serializer.h"

#include <utility>
#include <vector>

namespace vexal::host {

/// Writes indented UTF-8 that is well-formed whatever it is given.
class XmlWriter final : public QMXCore::QMXXMLSerializer
{
public:
    void startElement(StringView name) override;
    void addAttribute(StringView name, StringView value) override;
    void endElement() override;

    /// What has been written since the last call; only between elements.
    std::string Take() { return std::exchange(xml_, {}); }

private:
    void Indent() { xml_.append(2 * open_.size(), ' '); }

    std::string xml_;
    std::vector<std::string> open_;
    bool isInStartTag_ = false;
    /// Where in `xml_` the names of that tag's attributes are: offset and length.
    std::vector<std::pair<std::size_t, std::size_t>> attributeNames_;
};

} // namespace vexal::host
