#pragma once

#include "platform/com/strings.h"
#include "platform/system/resource_module.h"

namespace vexal {

/// The library speaks through the resource module that it chose at start-up; until then, and without one, it has no
/// texts. The module keeps `resources` alive for as long as the library is loaded.
void SpeakThrough(const ResourceModule* resources);

/// The text `id` in the reviewer's language; empty when there is none. The English ones are in resources/en-US.strings.
String LoadResourceString(int id);

} // namespace vexal
