#include "host/text/text_layout.h"

#include <numeric>

namespace vexal::host {

TextLayout::TextLayout(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit) : zoom_(zoom)
{
    if (phrases.empty())
        return;
    std::vector<std::size_t> ends;
    for (const auto& phrase : phrases) {
        Measure(*phrase, phrase->get_String(), owner);
        ends.push_back(text_.size());
    }

    // An empty line has one empty subline, in the phrase of its line end or else in the last.
    std::size_t index = 0;
    for (const LineSpan span : BreakLines(text_, widths_, widthLimit)) {
        TextLine& line = lines_.emplace_back();
        line.span = span;
        for (std::size_t from = span.begin; from < span.end || line.sublines.empty();) {
            while (ends[index] <= from && index + 1 < ends.size())
                ++index;
            const std::size_t to = std::min(ends[index], span.end);
            AddSubline(line, phrases[index], std::exchange(from, to), to);
        }
    }
}

void TextLayout::Measure(ITextPhrase& phrase, StringView text, ITextEdit* owner)
{
    text_ += text;
    widths_.resize(text_.size());
    const auto widths = std::span(widths_).last(text.size());
    if (!owner || Failed(owner->GetCharWidths(phrase, text, widths)))
        std::ranges::transform(Fonts().Advances(FontOf(phrase), text), widths.begin(),
                               [&](double points) { return points * zoom_; });
}

void TextLayout::AddSubline(TextLine& line, const ComPtr<ITextPhrase>& phrase, std::size_t from, std::size_t to) const
{
    TextSubline& subline = line.sublines.emplace_back();
    subline.phrase = phrase;
    subline.text = text_.substr(from, to - from);
    subline.advance = WidthBetween(from, to);

    const LineMetrics metrics = Fonts().Metrics(FontOf(*phrase));
    line.width += subline.advance;
    line.ascent = std::max(line.ascent, (metrics.height - metrics.baseline) * zoom_);
    line.descent = std::max(line.descent, metrics.baseline * zoom_);
    if (phrase->GetHorizontalAlignment() != kNoOwnAlignment)
        line.alignment = phrase->GetHorizontalAlignment();
}

double TextLayout::Width() const
{
    return lines_.empty() ? 0 : std::ranges::max_element(lines_, {}, &TextLine::width)->width;
}

double TextLayout::Height() const
{
    return std::transform_reduce(lines_.begin(), lines_.end(), 0.0, std::plus(),
                                 [](const TextLine& line) { return line.GetLineHeight(); });
}

double TextLayout::WidthBetween(std::size_t from, std::size_t to) const
{
    return std::accumulate(widths_.data() + from, widths_.data() + to, 0.0);
}

} // namespace vexal::host
