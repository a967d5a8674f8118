#include "host/files/xml_writer.h"

#include "host/files/xml_text.h"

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

    if (!attributeNames_.insert(xml_.substr(start)).second) {
        xml_.resize(start - 1);
        return;
    }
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
