#pragma once

#include "platform/com/strings.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexal::host {

/// An element's start tag.
struct XmlTag
{
    String name;
    std::vector<std::pair<String, String>> attributes;

    std::optional<StringView> Find(StringView attribute) const;
};

/// Takes the content of one element. By default that must be nothing.
class ElementReader
{
public:
    virtual ~ElementReader() = default;

    /// Answers the reader of the child's own content.
    virtual std::unique_ptr<ElementReader> Child(const XmlTag& tag);
    virtual void End() {}
};

/// Gives `top` the root element as its child. Malformed XML, a DTD, text between elements, absurd nesting and any
/// `Error` of a reader end it with an error that names `file` and the line.
void ReadXml(std::string_view xml, const std::string& file, ElementReader& top);

} // namespace vexal::host
