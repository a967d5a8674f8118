#pragma once

#include "platform/com/strings.h"

#include <optional>
#include <unordered_map>

namespace vexal {

/// The texts of one language by id. On disk it is UTF-8 with one `123 "text"` a line; the text runs from the first
/// quotation mark to the last, and a line of any other form is a comment.
class ResourceModule
{
public:
    /// None when the file at the absolute `path` cannot be read.
    static std::optional<ResourceModule> Load(StringView path);

    const String& Path() const { return path_; }

    /// Empty when there is no such text.
    StringView FindString(int id) const;

private:
    String path_;
    std::unordered_map<int, String> strings_;
};

} // namespace vexal
