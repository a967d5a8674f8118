#pragma once

#include "interfaces/shape.h"

#include <optional>

namespace vexal {

/// One of the nine kinds of callout, from 0: three bodies, each without a target, with a cloud or with a polycloud.
using ShapeKind = std::int16_t;

/// The category of every callout's record, and the type of a loaded one that has no parts.
inline constexpr StringView kCalloutCategory = u"Cloud";

ShapeKind KindOf(IShape2D& callout);

/// The places that a part can take in a callout.
enum class PartRole
{
    Body,
    Target,
    Leader, ///< the main leader or an additional one
    Text,
};

/// Whether `part` is of a kind that the role takes: the body a rectangle or a tag, a leader a polyline, the target a
/// rectangle or a polygon cloud, the text a text. A leader may be a measurement, as the leader commands can make it.
bool FitsRole(ICurve2D2& part, PartRole role);

/// The markup type in the records of that kind; empty for a number that is none.
StringView NameOfKind(ShapeKind kind);

/// The id of the resource string that default labels of a callout's markup type start with.
std::optional<int> CalloutLabelPrefix(StringView markupType);

} // namespace vexal
