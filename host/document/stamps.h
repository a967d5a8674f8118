#pragma once

#include "interfaces/draw_object.h"

#include <map>

namespace vexal::host {

class Sheet;

/// The stamp resources of a document. Each sheet has a manager of its own in the library, and all get all of them.
class Stamps
{
public:
    using Streams = std::map<String, std::shared_ptr<const std::string>, std::less<>>;

    /// By stamp id.
    const Streams& All() const { return streams_; }
    /// Throws when the id has another stream already, since stamps on the sheets may be showing that.
    void Add(StringView id, std::string stream);

    /// Gives the current sheet the resources that it lacks, and draws the stamps that were waiting for them.
    void Supply(Sheet& sheet) const;

private:
    Streams streams_;
};

/// Counts a loaded stamp as a user of its resource, as the create command does for a new one. Any other markup is left
/// alone.
void CountOnItsResource(Sheet& sheet, IDrawObject2D& markup);

} // namespace vexal::host
