#pragma once

#include "interfaces/shape.h"

#include <optional>

namespace vexal {

/// One of the nine kinds of callout, from 0: three bodies, each without a target, with a cloud or with a polycloud.
using ShapeKind = std::int16_t;

/// The category of every callout's record, and the type of a loaded one that has no parts.
inline constexpr StringView kCalloutCategory = u"Cloud";

ShapeKind KindOf(IShape2D& callout);

/// The markup type in the records of that kind; empty for a number that is none.
StringView NameOfKind(ShapeKind kind);

/// The id of the resource string that default labels of a callout's markup type start with.
std::optional<int> CalloutLabelPrefix(StringView markupType);

} // namespace vexal
