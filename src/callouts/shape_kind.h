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
    Leader,
    AdditionalLeader,
    Text,
};

/// Whether the callout can keep `part` in that role whole: save and load it there, copy it, and give it back on undo.
/// The text is a text. The body, the target and the main leader may be any part whose element takes the role's name:
/// a rectangle, a polyline or a measurement of points, a tag or a text; an ellipse, a stamp and an angle write no
/// such element. An additional leader is copied by the command that adds leaders, which makes only polylines and
/// measurements of points.
bool FitsRole(ICurve2D2& part, PartRole role);

/// Why `markup` cannot take that role in a callout, completing "it names ...": what the markup is, and what the
/// callout takes; empty where it fits the role.
String WhyUnfitForRole(IUnknown& markup, PartRole role);

/// The markup type in the records of that kind; empty for a number that is none.
StringView NameOfKind(ShapeKind kind);

/// The id of the resource string that default labels of a callout's markup type start with.
std::optional<int> CalloutLabelPrefix(StringView markupType);

} // namespace vexal
