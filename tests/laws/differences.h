#pragma once

#include "fuzz/trials.h"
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
    /// Counts the changes of scale and units: under others, a measurement shows another readout.
    unsigned settings = 0;
};

/// A line for each attribute and each drawable that differs; empty when none does. Rounding is no difference, and nor
/// are the few changes that the library makes on purpose outside any command.
///
/// Between states seen under other settings only the document counts, and in it neither the units nor a name or label
/// that is a readout.
std::string Differences(const State& expected, const State& actual);

/// Where the drawing holds the same drawables in another order: the first that stands elsewhere. Empty when none does.
std::string OrderDifferences(const std::vector<Json>& expected, const std::vector<Json>& actual);

using fuzz::IsNamedAtItsLoad;

/// Whether a record's name or label is that which the library gives a measurement: a prefix and its readout.
bool IsReadoutName(std::string_view name);

} // namespace vexal
