/*
 * Gives the kinds of markup their UTF-16 type texts, one of which `IDrawObject2D3::get_MarkupType`
 * answers; as `inline constexpr` values they can be included in many sources without clashing
 * definitions.
 */
#pragma once

#include "platform/com/strings.h"

/// The names by which models, records and files tell the kinds of markup apart. They compare exactly.
namespace vexal::markup_type {

inline constexpr StringView kLine = u"Line";
inline constexpr StringView kPolyline = u"Polyline";
inline constexpr StringView kFreehand = u"Freehand";
// One word, while the cloud names have a space, so a text built by one common pattern would miss
// some kinds.
inline constexpr StringView kFreehandHighlighter = u"FreehandHighlighter";
inline constexpr StringView kPolygonCloud = u"Polygon Cloud";
inline constexpr StringView kRectangle = u"Rectangle";
inline constexpr StringView kRectangleCloud = u"Rectangle Cloud";
inline constexpr StringView kRectangleHighlighter = u"RectangleHighlighter";
inline constexpr StringView kEllipse = u"Ellipse";
inline constexpr StringView kCustomSymbol = u"Custom Symbol";
inline constexpr StringView kLength = u"Length Measurement";
// The capital L matters: "Polyline Measurement" would not match.
inline constexpr StringView kSumOfLengths = u"PolyLine Measurement";
inline constexpr StringView kArea = u"Area Measurement";
inline constexpr StringView kAngle = u"Angle Measurement";
inline constexpr StringView kText = u"Text";
inline constexpr StringView kStamp = u"Stamp";

} // namespace vexal::markup_type
