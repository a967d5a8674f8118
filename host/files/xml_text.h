#pragma once

#include "platform/com/strings.h"

namespace vexal::host {

// XML cannot hold every UTF-16 text: control characters and unpaired surrogates are out, and names are narrower still.
// Such a unit is written "_x0001_", and the "_" of a text that already looks like that "_x005F_".

void AppendXmlName(std::string& xml, StringView name);
/// For between double quotes. Line breaks and tabs become character references, which a parser leaves alone.
void AppendXmlValue(std::string& xml, StringView value);

/// A name or a value as the parser gave it, with those units restored.
String FromXmlText(std::string_view text);

} // namespace vexal::host
