#pragma once

#include <string>

namespace vexal::fuzz {

/// Changes a few lines, NAME=VALUE pairs or numbers of a document or a script. Changing bytes at random would hardly
/// ever get past the parser.
std::string Mutated(std::string_view text, unsigned seed);

/// `text` with a line or an element of `other` put in.
std::string Crossed(std::string_view text, std::string_view other, unsigned seed);

} // namespace vexal::fuzz
