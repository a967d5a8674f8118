#pragma once

#include "host/files/files.h"
#include "platform/toolkit/xml_serializer.h"

#include <cstdint>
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
    /// Whether the open tag has written the name at that place of `xml_` already; else it is remembered.
    bool IsRepeated(std::size_t start, std::size_t length);

    /// Where in `xml_` the names of the open tag are, as offset and length, in an open-addressed table that a tag
    /// with many of them fills in linear time without allocating for each; 0 is a free slot.
    std::vector<std::uint64_t> attributeNames_;
    std::size_t attributeCount_ = 0;
    std::vector<std::string> longNames_;
};

} // namespace vexal::host
