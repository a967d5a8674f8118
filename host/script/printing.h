#pragma once

#include "host/host.h"
#include "host/script/words.h"

#include <iosfwd>

namespace vexal::host {

/// The `print` statement: JSON, one object a line.
void Print(Host& host, Words& words, std::ostream& output);

} // namespace vexal::host
