#pragma once

#include "callouts/tag/tag_figure.h"
#include "platform/viewer/commands.h"

#include <variant>

namespace vexal {

/// The geometry of a callout's body.
using BodyShape = std::variant<Box, TagFigure>;

/// The box that the text is to have in `body`. In a circle or triangle it never gets smaller than it is.
Box TextInside(const BodyShape& body, const Box& text);

/// `body` made to hold a text with that box, and centred on it.
BodyShape CentredAround(const BodyShape& body, const Box& text);

/// The same after a change of font size, when a rectangle keeps its top left corner and a circle its centre.
BodyShape RegrownAround(const BodyShape& body, const Box& text);

BodyShape ShapeOf(ICurve2D2& body);

/// Whether the body is a rectangle or a tag, as it must be for the next two.
bool IsReshapable(ICurve2D2& body);
void GiveShape(ICurve2D2& body, const BodyShape& shape);
ComPtr<IDataChangeCommand> MakeModifyBodyCmd(MarkupId id, StringView page, const BodyShape& shape);

} // namespace vexal
