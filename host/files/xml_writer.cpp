/*
 * Gathers XML text in a buffer and gives it to the sink in pieces. A start tag stays open until
 * the next start or end shows whether it needs ">" or "/>", and attributes are taken only until
 * then. Names are escaped, repeated attributes dropped and surplus ends ignored, so the callers
 * need not check for them.
 */
#include "host/files/xml_writer.h"

#include "host/files/xml_text.h"

#include <algorithm>
#include <functional>

namespace vexal::host {
namespace {

/// Small enough to stay in the processor's cache, however large the document.
constexpr std::size_t kPieceSize = 1 << 16;

/// An entry of the table of names is an offset in the text and a length of this many bits.
constexpr int kLengthBits = 24;
constexpr std::uint64_t kLongest = (std::uint64_t{1} << kLengthBits) - 1;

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
    // The only place where size causes a flush: no tag is open here, so no stored offset into
    // `xml_` is still needed.
    if (xml_.size() >= kPieceSize)
        Flush();
    Indent();
    // The escaped name is kept for the end tag. `Indent` ran before this push, so it counted only
    // the parents.
    AppendXmlName(open_.emplace_back(), name.empty() ? u"_" : name);
    xml_.append("<").append(open_.back());
    // The size must be a power of two, as the lookup masks the hash with the size less one.
    attributeNames_.assign(16, 0);
    attributeCount_ = 0;
    longNames_.clear();
}

bool XmlWriter::IsRepeated(std::size_t start, std::size_t length)
{
    if (length > kLongest) { // too long for the table, and too rare to need it
        const std::string name = xml_.substr(start, length);
        if (std::ranges::find(longNames_, name) != longNames_.end())
            return true;
        longNames_.push_back(name);
        return false;
    }
    const auto nameAt = [&](std::uint64_t slot) {
        return std::string_view(xml_).substr(slot >> kLengthBits, slot & kLongest);
    };
    const auto place = [&](std::string_view name) { return std::hash<std::string_view>()(name); };
    const std::string_view name = std::string_view(xml_).substr(start, length);
    const std::size_t mask = attributeNames_.size() - 1;
    std::size_t at = place(name) & mask;
    for (; attributeNames_[at] != 0; at = (at + 1) & mask)
        if (nameAt(attributeNames_[at]) == name)
            return true;
    // The offset is at least 2, after "<" and a space, so a used slot is not mistaken for a free
    // one. Offset 100 and length 5 are stored as 100 * 2^24 + 5.
    attributeNames_[at] = std::uint64_t{start} << kLengthBits | length;
    // The ninth name makes 18 > 16 and doubles the table to 32. Free slots always remain, so the
    // search above ends. The names are placed anew, because the wider mask changes their
    // positions.
    if (++attributeCount_ * 2 > attributeNames_.size()) { // kept at most half full
        std::vector<std::uint64_t> grown(attributeNames_.size() * 2, 0);
        for (const std::uint64_t slot : attributeNames_) {
            std::size_t to = slot ? place(nameAt(slot)) & (grown.size() - 1) : 0;
            while (slot && grown[to] != 0)
                to = (to + 1) & (grown.size() - 1);
            if (slot)
                grown[to] = slot;
        }
        attributeNames_ = std::move(grown);
    }
    return false;
}

void XmlWriter::addAttribute(StringView name, StringView value)
{
    if (!isInStartTag_ || name.empty())
        return;
    xml_ += ' ';
    const std::size_t start = xml_.size();
    AppendXmlName(xml_, name);

    // The name is written before it is checked, so that escaped forms are compared. For a repeat,
    // the name and the space before it are cut off again, and the first value stands.
    if (IsRepeated(start, xml_.size() - start)) {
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
    // Popped before `Indent`, so that the end tag lines up with its start tag.
    open_.pop_back();
    if (std::exchange(isInStartTag_, false)) {
        xml_ += "/>\n";
        return;
    }
    Indent();
    xml_.append("</").append(name).append(">\n");
}

} // namespace vexal::host
