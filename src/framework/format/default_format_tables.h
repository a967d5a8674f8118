#pragma once

#include "interfaces/format_property_type.h"
#include "platform/com/variant.h"

#include <array>

namespace vexal {

/// Chooses a model's default table. The numbers between and above these, up to 44, are the viewer's.
enum class MarkupTypeCode : ULONG
{
    None = 0,
    Text = 1,
    Freehand = 2,
    Line = 3,
    Polyline = 4,
    Rectangle = 5,
    Ellipse = 6,
    RectangleCloud = 7,
    PolygonCloud = 8,
    RectangleHighlighter = 9,
    FreehandHighlighter = 10,
    Length = 20,
    SumOfLengths = 21,
    Area = 22,
    Angle = 23,
    Stamp = 24,
};

struct DefaultFormat
{
    FormatPropertyType kind = FormatProperty_None;
    Variant value; ///< never applied to a model: a new one has only what its command carries
    VARIANT_BOOL enabled = VARIANT_FALSE;
};

using DefaultFormatTable = std::array<DefaultFormat, 16>;

/// None for a code above 44.
std::optional<DefaultFormatTable> GetDefaultFormatTable(ULONG code);

/// Whether a markup of that sort offers a property that its own set does not hold.
bool IsEnabledByDefault(MarkupTypeCode code, FormatPropertyType type);

} // namespace vexal
