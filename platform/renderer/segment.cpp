#include "platform/renderer/segment.h"

#include <algorithm>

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

void VexalSegment::KeepFirst(std::size_t count)
{
    if (count >= drawables_.size())
        return;
    const DL::Drawable& first = drawables_[count];
    const bool sharesPen = count > 0 && drawables_[count - 1].pen_ == first.pen_;
    numbers_.resize(first.firstNumber_);
    texts_.resize(first.text_);
    pens_.resize(first.pen_ + (sharesPen ? 1 : 0));
    drawables_.erase(drawables_.begin() + static_cast<std::ptrdiff_t>(count), drawables_.end());
}

void VexalSegment::SetNumbers(std::size_t index, std::span<const double> numbers)
{
    const DL::Drawable& drawable = drawables_.at(index);
    if (numbers.size() == drawable.numberCount_)
        std::ranges::copy(numbers, numbers_.begin() + drawable.firstNumber_);
}

} // namespace vexal
