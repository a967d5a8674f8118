#pragma once

#include <malloc.h>

namespace vexal::bench {

/// Counts what malloc itself adds to each block.
inline double BytesOnHeap()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

} // namespace vexal::bench
