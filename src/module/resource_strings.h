#pragma once

#include "platform/com/strings.h"

namespace vexal {

/// The text `id` in the reviewer's language; empty when there is none. The English ones are in resources/en-US.strings.
String LoadResourceString(int id);

} // namespace vexal
