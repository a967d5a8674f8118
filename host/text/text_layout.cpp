#include "host/text/text_layout.h"

#include "host/text/text_phrase.h"

#include <numeric>

namespace vexal::host {
namespace {

bool operator==(const Font& one, const Font& other)
{
    return one.face == other.face && one.points == other.points && one.style == other.style;
}

bool operator!=(const Font& one, const Font& other)
{
    return !(one == other);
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

bool MeasuredWidths::Begin(ITextEdit* owner, double zoom)
{
    Scale scale{owner, zoom, false, {}};
    scale.probe = Probe(owner, zoom, scale.measuredByOwner);
    const bool isSame = scale == scale_;
    if (!isSame)
        kept_.clear();
    scale_ = std::move(scale);
    ++layout_;
    used_ = 0;
    return isSame;
}

const std::vector<double>* MeasuredWidths::Reuse(const ITextPhrase& phrase, const Font& font, StringView text)
{
    const auto kept = kept_.find(&phrase);
    if (kept == kept_.end() || kept->second.font != font || kept->second.text != text)
        return nullptr;
    MarkUsed(kept->second);
    return &kept->second.widths;
}

void MeasuredWidths::Keep(const ITextPhrase& phrase, const Font& font, StringView text, std::span<const double> widths)
{
    Entry& entry = kept_[&phrase];
    MarkUsed(entry);
    entry.font = font;
    entry.text = text;
    entry.widths.assign(widths.begin(), widths.end());
}

void MeasuredWidths::MarkUsed(Entry& entry)
{
    if (entry.layout != layout_)
        ++used_;
    entry.layout = layout_;
}

/// Those of phrases gone are forgotten once they are as many as those in use, so that each layout pays for its own.
void MeasuredWidths::End()
{
    if (kept_.size() > 2 * used_)
        std::erase_if(kept_, [&](const auto& kept) { return kept.second.layout != layout_; });
}

TextLayout::TextLayout(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit,
                       MeasuredWidths* measured)
    : zoom_(zoom), widthLimit_(widthLimit)
{
    if (phrases.empty())
        return;
    if (measured)
        measured->Begin(owner, zoom);
    std::vector<std::size_t> ends;
    std::vector<Font> fonts;
    bool lastReused = false;
    for (const auto& phrase : phrases) {
        lastReused = Measure(*phrase, fonts.emplace_back(FontOf(*phrase)), phrase->get_String(), owner, measured);
        ends.push_back(text_.size());
        laidOut_.push_back({phrase, phrase->GetHorizontalAlignment()});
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
            AddSubline(line, phrases[index], fonts[index], std::exchange(from, to), to);
        }
    }
}

/// Each phrase is the one that stood there, with the same alignment, and has kept its font and text.
bool TextLayout::StillFits(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit,
                           MeasuredWidths& measured) const
{
    if (phrases.empty() || phrases.size() != laidOut_.size() || zoom != zoom_ || widthLimit != widthLimit_)
        return false;
    bool fits = measured.Begin(owner, zoom);
    for (std::size_t index = 0; fits && index < phrases.size(); ++index) {
        ITextPhrase& phrase = *phrases[index];
        fits = laidOut_[index].phrase.Get() == &phrase && laidOut_[index].alignment == phrase.GetHorizontalAlignment()
               && measured.Reuse(phrase, FontOf(phrase), phrase.get_String());
    }
    if (!fits)
        return false;
    measured.End();
    // The owner is left with the font of the last phrase, as when it measured every phrase.
    if (owner)
        owner->GetCharWidths(*phrases.back(), {}, {});
    return true;
}

bool TextLayout::Measure(ITextPhrase& phrase, const Font& font, StringView text, ITextEdit* owner,
                         MeasuredWidths* measured)
{
    text_ += text;
    widths_.resize(text_.size());
    const auto widths = std::span(widths_).last(text.size());
    if (const auto* kept = measured ? measured->Reuse(phrase, font, text) : nullptr) {
        std::ranges::copy(*kept, widths.begin());
        return true;
    }
    if (!owner || Failed(owner->GetCharWidths(phrase, text, widths)))
        std::ranges::transform(Fonts().Advances(font, text), widths.begin(),
                               [&](double points) { return points * zoom_; });
    if (measured)
        measured->Keep(phrase, font, text, widths);
    return false;
}

void TextLayout::AddSubline(TextLine& line, const ComPtr<ITextPhrase>& phrase, const Font& font, std::size_t from,
                            std::size_t to)
{
    TextSubline& subline = line.sublines.emplace_back();
    subline.phrase = phrase;
    subline.text = text_.substr(from, to - from);
    subline.advance = WidthBetween(from, to);

    const LineMetrics metrics = MetricsOf(font);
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
