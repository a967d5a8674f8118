#pragma once

#include <string>
#include <string_view>

namespace vexal::fuzz {

// What is done with one input, each time in a host of its own. Refusing an input with a `host::Error` is in order.
// A trial throws when a rule is broken: something leaks, or a document cannot be saved and loaded again.

/// Loads a document, then paints it, picks and drags its markups, and saves it.
void TryDocument(std::string_view xml);

/// Runs each line of a script but for those that name files, and does the same with the document that results.
/// The stamp resource "stamp" is there. Some texts stand for parameters that a script cannot state: "(nan)", "(null
/// array)" and their like, and "A;B;" for an array of texts.
void TryCommands(std::string_view script);

/// Whether a document saved again after a load says what it said when it was saved, line by line. A line's first draw
/// may give its set the end arrow it lacked and store a start that is no arrow as none, and a record's readout name may
/// show other digits; nothing else may change.
bool IsSameDocument(const std::string& saved, const std::string& again);

/// Whether loading gives the record of a markup of that type its label for a name where it has none: that of a
/// callout, a text or a text stamp.
bool IsNamedAtItsLoad(std::string_view type);

} // namespace vexal::fuzz
