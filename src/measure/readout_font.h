#pragma once

#include "framework/format/format_properties.h"
#include "platform/renderer/overlay.h"

namespace vexal {

/// The face of the readouts of areas and angles. The others are written in the overlay's default.
inline constexpr StringView kReadoutFace = u"MS Shell Dlg";

/// Gives the overlay the text colour, size and weight of a format set.
void SetReadoutFont(VexalOverlay& overlay, FormatProperties& format);

// Both measure on the screen and never in bold, so they only come near to the size on the page.

/// Where a readout has to start to be centred on `anchor`.
Point CentredStart(Point anchor, StringView readout, const String& face, FormatProperties& format);
/// The width and height in inches of the box around an angle's readout, which leaves it a margin.
Point LabelBoxSize(StringView readout, FormatProperties& format);

} // namespace vexal
