#pragma once

#include "platform/com/unknown.h"

#include <span>

namespace vexal {

struct ClassEntry
{
    const ClassInfo* info;
    IClassFactory& (*factory)();
};

/// Every component class of the library. Factories and registration both go by it.
std::span<const ClassEntry> ClassTable();

} // namespace vexal
