#include "platform/renderer/segment.h"

namespace vexal {

void VexalSegment::Add(DrawOp op, std::span<const double> numbers, StringView text, const Pen* pen)
{
    if (pen)
        pens_.push_back(*pen);

    DL::Drawable drawable(*this, op);
    drawable.firstNumber_ = static_cast<std::uint32_t>(numbers_.size());
    drawable.numberCount_ = static_cast<std::uint32_t>(numbers.size());
    drawable.pen_ = static_cast<std::uint32_t>(pens_.size() - 1);
    drawable.text_ = static_cast<std::uint32_t>(texts_.size());
    numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    if (op == DrawOp::Text)
        texts_.emplace_back(text);
    drawables_.push_back(drawable);
}

} // namespace vexal
