#pragma once

#include <optional>
#include <string>

namespace vexal {

/// The drawing of a custom stamp, as the viewer keeps it with the document.
class StampResource
{
public:
    virtual ~StampResource() = default;

    /// The whole stream, anew for each request; none when it cannot be had.
    virtual std::optional<std::string> GetStream() = 0;
};

} // namespace vexal
