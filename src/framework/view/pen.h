#pragma once

#include "framework/format/format_properties.h"
#include "platform/renderer/overlay.h"

#include <optional>

namespace vexal {

inline constexpr double kPointsPerInch = 72;

// A format set as a draw routine reads it.

Colour TextColourOf(FormatProperties& format);
Colour LineColourOf(FormatProperties& format);
Colour FillColourOf(FormatProperties& format);
/// The fill colour, unless NoFill is on or the colour is wholly transparent.
std::optional<Colour> VisibleFillOf(FormatProperties& format);
bool HasBorder(FormatProperties& format);
/// In points.
double LineWeightOf(FormatProperties& format);

/// Sets the overlay's line weight, and its dashes when the format has a pattern.
void SetLineWeightAndPattern(VexalOverlay& overlay, FormatProperties& format);

/// The length of a pattern's dashes; `patternKind` is the line pattern less one. Thin lines get longer dashes
/// for their weight, so that they still show.
double GetLinePatternScale(int patternKind, double weightInPoints, int rendererWeight);

/// A highlighter must not hide the sheet: an opaque `colour` becomes half transparent, in the property `type` too.
/// This changes the model outside any command, and files are saved that way.
Colour MakeTranslucent(FormatProperties& format, FormatPropertyType type, Colour colour);

} // namespace vexal
