#pragma once

#include "platform/com/com_ptr.h"
#include "platform/renderer/drawable.h"

#include <forward_list>

namespace vexal {

class VexalOverlay;

/// A segment's place in its overlay. Of two with the same index, the younger is on top.
struct DrawingOrder
{
    int index = 0;
    std::uint64_t serial = 0;

    friend constexpr auto operator<=>(const DrawingOrder&, const DrawingOrder&) = default;
};

/// The drawables of one view, kept and removed together. It belongs to its overlay.
class VexalSegment
{
public:
    VexalSegment(VexalOverlay& overlay, DrawingOrder order) : overlay_(overlay), order_(order) {}
    VexalSegment(const VexalSegment&) = delete;
    VexalSegment& operator=(const VexalSegment&) = delete;

    VexalOverlay& Overlay() const { return overlay_; }
    DrawingOrder Order() const { return order_; }
    std::span<const DL::Drawable> Drawables() const { return drawables_; }
    IUnknown* Cookie() const { return cookie_.Get(); }
    int Identifier() const { return identifier_; }

private:
    friend class VexalOverlay;
    friend class DL::Drawable;

    /// Without a `pen` the drawable shares that of the one before it.
    void Add(DrawOp op, std::span<const double> numbers, StringView text, const Pen* pen);
    /// Drops the drawables behind the first `count`.
    void KeepFirst(std::size_t count);
    /// Gives a drawable other numbers, as many as it has.
    void SetNumbers(std::size_t index, std::span<const double> numbers);

    VexalOverlay& overlay_;
    DrawingOrder order_;
    std::vector<DL::Drawable> drawables_;
    std::vector<double> numbers_;
    std::vector<Pen> pens_;
    std::vector<String> texts_;
    std::forward_list<QMX_HT_Rendition> renditions_;
    ComPtr<IUnknown> cookie_;
    int identifier_ = 0;
};

} // namespace vexal
