#pragma once

#include "host/files/files.h"
#include "platform/toolkit/xml_serializer.h"

#include <unordered_set>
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
    /// The names that the open tag has written, hashed so that a tag with many of them is written in linear time.
    std::unordered_set<std::string> attributeNames_;
};

} // namespace vexal::host
