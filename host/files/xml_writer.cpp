#include "host/files/xml_writer.h"

#include "host/files/xml_text.h"

#include <algorithm>

namespace vexal::host {
namespace {

/// Small enough to stay in the processor's cache, however large the document.
constexpr std::size_t kPieceSize = 1 << 16;

} // namespace

void XmlWriter::Flush()
{
    sink_(xml_);
    xml_.clear();
}

void XmlWriter::startElement(StringView name)
{
    if (std::exchange(isInStartTag_, true))
        xml_ += ">\n";
    if (xml_.size() >= kPieceSize)
        Flush();
    Indent();
    AppendXmlName(open_.emplace_back(), name.empty() ? u"_" : name);
    xml_.append("<").append(open_.back());
    attributeNames_.clear();
}

void XmlWriter::addAttribute(StringView name, StringView value)
{
    if (!isInStartTag_ || name.empty())
        return;
    xml_ += ' ';
    const std::size_t start = xml_.size();
    AppendXmlName(xml_, name);

    const std::string_view all = xml_;
    const auto isRepeated = [&](const auto& known) {
        return all.substr(known.first, known.second) == all.substr(start);
    };
    if (std::ranges::any_of(attributeNames_, isRepeated)) {
        xml_.resize(start - 1);
        return;
    }
    attributeNames_.emplace_back(start, xml_.size() - start);
    xml_ += "=\"";
    AppendXmlValue(xml_, value);
    xml_ += '"';
}

void XmlWriter::endElement()
{
    if (open_.empty())
        return;
    const std::string name = std::move(open_.back());
    open_.pop_back();
    if (std::exchange(isInStartTag_, false)) {
        xml_ += "/>\n";
        return;
    }
    Indent();
    xml_.append("</").append(name).append(">\n");
}

} // namespace vexal::host
