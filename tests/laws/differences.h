#pragma once

#include "support/review.h"

#include <set>

namespace vexal {

/// All that a reviewer can see of their work.
struct State
{
    /// The file that `save` would write.
    std::string saved;
    /// The markups and their halos, as `print drawing` gives them.
    std::vector<Json> drawn;
};

/// A line for each attribute and each drawable that differs; empty when none does. Rounding is no difference, and nor
/// are the few changes that the library makes on purpose outside any command.
///
/// Undoing a font size fits a callout to its text anew, rather than restoring it. `refitted` has the instance ids of
/// the callouts to which that may have happened.
std::string Differences(const State& expected, const State& actual, const std::set<std::string>& refitted = {});

} // namespace vexal
