#pragma once

#include "interfaces/format_property_type.h"

namespace vexal {

/// The command that sets the font; its value points to the face's name, zero-terminated UTF-16.
inline constexpr int kFontfaceCommand = 1501;

/// The property that a command of the viewer's format tools changes; `FormatProperty_None` for any other command.
FormatPropertyType PropertyOfUiCommand(int commandId);

/// Whether that command takes its property's value, as against being an item of a list, which brings its own.
bool TakesUiValue(int commandId);

} // namespace vexal
