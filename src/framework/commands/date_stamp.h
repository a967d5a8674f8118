#pragma once

#include "platform/com/bstr.h"

namespace vexal {

/// The present moment for a markup's history: the local date and time as the user writes them, and the time in UTC
/// as "17:05:09 GMT", with the UTC date in front when that is another day.
HRESULT MakeDateStamp(BSTR* date, BSTR* time, BSTR* gmt);

} // namespace vexal
