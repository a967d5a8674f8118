#pragma once

#include "platform/renderer/scene.h"

#include <string_view>

namespace vexal {

/// A symbol, read from a stamp stream (docs/stamp_streams.md) and drawn any number of times on any overlay.
class VexalDrawList
{
public:
    /// The most bytes that a stream holds.
    static constexpr std::size_t kLargestStream = 1 << 20;

    /// False, with the list left empty, for a stream that is malformed, cut short or too large.
    bool ReadStream(std::string_view stream);
    /// After a ReadStream that failed, the line that it could not read, counted from 1; 0 for a stream that is too
    /// large or ends without its `end`.
    std::size_t UnreadLine() const { return unreadLine_; }

    /// In the symbol's own coordinates, as its stream declares them.
    const Extent& GetBounds() const { return bounds_; }
    std::span<const DL::Drawable> Drawables() const;
    /// Each once, in the order of first use.
    std::vector<String> FontNames() const;

private:
    VexalScene scene_;
    const VexalSegment* symbol_ = nullptr;
    Extent bounds_;
    std::size_t unreadLine_ = 0;
};

} // namespace vexal
