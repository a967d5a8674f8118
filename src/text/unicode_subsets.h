#pragma once

#include "platform/com/strings.h"

#include <array>

namespace vexal {

/// One bit for each subset of Unicode, numbered as in the signature of a TrueType font.
using SubsetMask = std::array<std::uint32_t, 4>;

/// The subsets that the UTF-16 units of `text` fall into. All characters beyond U+FFFF share that of the surrogates.
SubsetMask ComputeUnicodeSubsetMask(StringView text);

} // namespace vexal
