#pragma once

#include "platform/viewer/text_component.h"

#include <optional>

namespace vexal::host {

// The state string is the phrases one after another, each as
//
//     height|styles|colour|alignment|length of face|length of text|
//
// followed by its face and its text. Counting them, rather than ending them, lets both hold any character.

String ToStateString(const Phrases& phrases);

/// None when it is malformed.
std::optional<Phrases> FromStateString(StringView state);

} // namespace vexal::host
