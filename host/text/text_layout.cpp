#include "host/text/text_layout.h"

#include "host/text/text_phrase.h"

#include <numeric>

namespace vexal::host {
namespace {

bool operator==(const Font& one, const Font& other)
{
    return one.face == other.face && one.points == other.points && one.style == other.style;
}

/// A few characters measured as a phrase would be: when they measure the same, so does every phrase.
std::vector<double> Probe(ITextEdit* owner, double zoom, bool& byOwner)
{
    constexpr StringView kProbe = u"Mi";
    std::vector<double> widths(kProbe.size());
    const auto phrase = NewPhrase({});
    byOwner = owner && Succeeded(owner->GetCharWidths(*phrase, kProbe, widths));
    if (!byOwner)
        std::ranges::transform(Fonts().Advances(FontOf(*phrase), kProbe), widths.begin(),
                               [&](double points) { return points * zoom; });
    return widths;
}

} // namespace

void MeasuredWidths::Begin(ITextEdit* owner, double zoom)
{
    Scale scale{owner, zoom, false, {}};
    scale.probe = Probe(owner, zoom, scale.measuredByOwner);
    if (scale != scale_)
        kept_.clear();
    scale_ = std::move(scale);
    used_.clear();
}

const std::vector<double>* MeasuredWidths::Reuse(const ITextPhrase& phrase, const Font& font, StringView text)
{
    const auto fits = [&](const Entry& entry) { return entry.font == font && entry.text == text; };
    if (const auto used = used_.find(&phrase); used != used_.end())
        return fits(used->second) ? &used->second.widths : nullptr;
    const auto kept = kept_.find(&phrase);
    if (kept == kept_.end() || !fits(kept->second))
        return nullptr;
    return &used_.insert(kept_.extract(kept)).position->second.widths;
}

void MeasuredWidths::Keep(const ITextPhrase& phrase, Font font, StringView text, std::span<const double> widths)
{
    used_.insert_or_assign(&phrase, Entry{std::move(font), String(text), {widths.begin(), widths.end()}});
}

void MeasuredWidths::End()
{
    kept_ = std::move(used_);
    used_.clear();
}

TextLayout::TextLayout(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit,
                       MeasuredWidths* measured)
    : zoom_(zoom)
{
    if (phrases.empty())
        return;
    if (measured)
        measured->Begin(owner, zoom);
    std::vector<std::size_t> ends;
    bool lastReused = false;
    for (const auto& phrase : phrases) {
        lastReused = Measure(*phrase, phrase->get_String(), owner, measured);
        ends.push_back(text_.size());
    }
    if (measured)
        measured->End();
    // The owner is left with the font of the last phrase, as when it measured every phrase.
    if (lastReused && owner)
        owner->GetCharWidths(*phrases.back(), {}, {});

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

bool TextLayout::Measure(ITextPhrase& phrase, StringView text, ITextEdit* owner, MeasuredWidths* measured)
{
    text_ += text;
    widths_.resize(text_.size());
    const auto widths = std::span(widths_).last(text.size());
    Font font = FontOf(phrase);
    if (const auto* kept = measured ? measured->Reuse(phrase, font, text) : nullptr) {
        std::ranges::copy(*kept, widths.begin());
        return true;
    }
    if (!owner || Failed(owner->GetCharWidths(phrase, text, widths)))
        std::ranges::transform(Fonts().Advances(font, text), widths.begin(),
                               [&](double points) { return points * zoom_; });
    if (measured)
        measured->Keep(phrase, std::move(font), text, widths);
    return false;
}

void TextLayout::AddSubline(TextLine& line, const ComPtr<ITextPhrase>& phrase, std::size_t from, std::size_t to)
{
    TextSubline& subline = line.sublines.emplace_back();
    subline.phrase = phrase;
    subline.text = text_.substr(from, to - from);
    subline.advance = WidthBetween(from, to);

    const LineMetrics metrics = MetricsOf(FontOf(*phrase));
    line.width += subline.advance;
    line.ascent = std::max(line.ascent, (metrics.height - metrics.baseline) * zoom_);
    line.descent = std::max(line.descent, metrics.baseline * zoom_);
    if (phrase->GetHorizontalAlignment() != kNoOwnAlignment)
        line.alignment = phrase->GetHorizontalAlignment();
}

/// Neighbouring phrases mostly share their font.
LineMetrics TextLayout::MetricsOf(const Font& font)
{
    if (!lastMetrics_ || !(lastMetrics_->first == font))
        lastMetrics_.emplace(font, Fonts().Metrics(font));
    return lastMetrics_->second;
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
