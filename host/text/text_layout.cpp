#include "host/text/text_layout.h"

#include "host/text/text_phrase.h"

#include <limits>
#include <numeric>

namespace vexal::host {
namespace {

bool operator==(const Font& one, const Font& other)
{
    return one.face == other.face && one.points == other.points && one.style == other.style;
}

std::uint64_t NewSerial()
{
    static std::uint64_t last = 0;
    return ++last;
}

/// A line behind a change, whose offsets move as far as the change lengthened the text.
void MoveBy(TextLine& line, std::size_t to, std::size_t newTo)
{
    const auto move = [&](std::size_t& offset) { offset = offset - to + newTo; };
    move(line.span.begin);
    move(line.span.end);
    if (line.decidedBy != std::numeric_limits<std::size_t>::max())
        move(line.decidedBy);
    for (LineScan& mark : line.marks) {
        move(mark.begin);
        move(mark.at);
        move(mark.wordEnd);
        if (mark.afterWord) {
            move(mark.afterWord->first);
            move(mark.afterWord->second);
        }
    }
}

} // namespace

/// A few characters measured as a phrase would be: when they measure the same, so does every phrase.
TextLayout::Scale TextLayout::ScaleOf(ITextEdit* owner, double zoom)
{
    constexpr StringView kProbe = u"Mi";
    Scale scale{owner, zoom, false, std::vector<double>(kProbe.size())};
    const auto phrase = NewPhrase({});
    scale.measuredByOwner = owner && Succeeded(owner->GetCharWidths(*phrase, kProbe, scale.probe));
    if (!scale.measuredByOwner)
        std::ranges::transform(Fonts().Advances(FontOf(*phrase), kProbe), scale.probe.begin(),
                               [&](double points) { return points * zoom; });
    return scale;
}

void TextLayout::Update(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit)
{
    if (phrases.empty())
        return Clear();
    if (Scale scale = ScaleOf(owner, zoom); !(scale == scale_)) {
        Clear();
        scale_ = std::move(scale);
    }

    const bool isWhole = lines_.empty() || widthLimit != widthLimit_;
    Change change = IsSurelyUnchanged(phrases) ? Change{} : FindChange(phrases);
    const bool isSame = change.begin == change.end && change.end == change.newEnd;
    widthLimit_ = widthLimit;
    revisionOfAll_ = TextPhrase::RevisionOfAll();
    if (!isSame) {
        Remeasure(phrases, change, owner);
        changeStart_ = std::min(changeStart_.value_or(change.from), change.from);
    }
    if (!isSame || isWhole) {
        Rebreak(change, isWhole);
        width_ = std::ranges::max_element(lines_, {}, [](const TextLine& line) {
                     return line.measures.width;
                 })->measures.width;
        height_ = std::transform_reduce(lines_.begin(), lines_.end(), 0.0, std::plus(),
                                        [](const TextLine& line) { return line.GetLineHeight(); });
    }
    // The owner is left with the font of the last phrase, as when it measured every phrase.
    if (owner)
        owner->GetCharWidths(*phrases.back(), {}, {});
}

void TextLayout::Clear()
{
    scale_ = {};
    laidOut_.clear();
    text_.clear();
    widths_.clear();
    widthsOnLine_.clear();
    lines_.clear();
    width_ = height_ = 0;
    changeStart_ = 0;
    holdsOthers_ = false;
}

/// While no phrase at all has changed, the same phrases are unchanged, and that is quickly told.
bool TextLayout::IsSurelyUnchanged(const Phrases& phrases) const
{
    if (holdsOthers_ || revisionOfAll_ != TextPhrase::RevisionOfAll() || phrases.size() != laidOut_.size())
        return false;
    for (std::size_t index = 0; index < phrases.size(); ++index)
        if (laidOut_[index].phrase.Get() != phrases[index].Get())
            return false;
    return true;
}

/// Each phrase is the one that stood there, and has not changed since.
bool TextLayout::IsAsLaidOut(std::size_t index, ITextPhrase& phrase) const
{
    const LaidOut& laidOut = laidOut_[index];
    return laidOut.phrase.Get() == &phrase && laidOut.own && laidOut.own->Revision() == laidOut.revision;
}

/// The phrases at either end that are as they were laid out stay; those between them have changed.
TextLayout::Change TextLayout::FindChange(const Phrases& phrases) const
{
    const std::size_t both = std::min(laidOut_.size(), phrases.size());
    Change change;
    while (change.begin < both && IsAsLaidOut(change.begin, *phrases[change.begin]))
        ++change.begin;
    std::size_t behind = 0;
    while (behind < both - change.begin
           && IsAsLaidOut(laidOut_.size() - 1 - behind, *phrases[phrases.size() - 1 - behind]))
        ++behind;
    change.end = laidOut_.size() - behind;
    change.newEnd = phrases.size() - behind;

    const auto startOf = [&](std::size_t index) { return index == 0 ? 0 : laidOut_[index - 1].end; };
    change.from = startOf(change.begin);
    change.to = startOf(change.end);
    return change;
}

/// Measures the phrases that changed and puts them, their text and their widths in place of the old ones.
void TextLayout::Remeasure(const Phrases& phrases, Change& change, ITextEdit* owner)
{
    String text;
    std::vector<double> widths;
    std::vector<LaidOut> measured;
    for (std::size_t index = change.begin; index < change.newEnd; ++index) {
        ITextPhrase& phrase = *phrases[index];
        const auto* own = dynamic_cast<const TextPhrase*>(&phrase);
        const std::size_t start = text.size();
        text += phrase.get_String();
        widths.resize(text.size());
        Font font = FontOf(phrase);
        Measure(phrase, font, StringView(text).substr(start), owner, std::span(widths).subspan(start));
        measured.push_back({phrases[index], own, own ? own->Revision() : 0, std::move(font),
                            phrase.GetHorizontalAlignment(), change.from + text.size()});
    }

    change.newTo = change.from + text.size();
    for (auto behind = laidOut_.begin() + static_cast<std::ptrdiff_t>(change.end); behind != laidOut_.end(); ++behind)
        behind->end = behind->end - change.to + change.newTo;
    const auto at = [](auto& all, std::size_t index) { return all.begin() + static_cast<std::ptrdiff_t>(index); };
    const auto isOther = [](const LaidOut& laidOut) { return !laidOut.own; };
    holdsOthers_ = std::ranges::any_of(measured, isOther)
                   || (holdsOthers_ && std::ranges::any_of(laidOut_.begin(), at(laidOut_, change.begin), isOther))
                   || (holdsOthers_ && std::ranges::any_of(at(laidOut_, change.end), laidOut_.end(), isOther));
    laidOut_.erase(at(laidOut_, change.begin), at(laidOut_, change.end));
    laidOut_.insert(at(laidOut_, change.begin), std::make_move_iterator(measured.begin()),
                    std::make_move_iterator(measured.end()));
    text_.replace(change.from, change.to - change.from, text);
    widths_.erase(at(widths_, change.from), at(widths_, change.to));
    widths_.insert(at(widths_, change.from), widths.begin(), widths.end());
    widthsOnLine_.erase(at(widthsOnLine_, change.from), at(widthsOnLine_, change.to));
    widthsOnLine_.insert(at(widthsOnLine_, change.from), widths.size(), 0.0);
}

void TextLayout::Measure(ITextPhrase& phrase, const Font& font, StringView text, ITextEdit* owner,
                         std::span<double> widths) const
{
    if (!owner || Failed(owner->GetCharWidths(phrase, text, widths)))
        std::ranges::transform(Fonts().Advances(font, text), widths.begin(),
                               [&](double points) { return points * scale_.zoom; });
}

/// Breaks again from the first line that the change may break otherwise, up to a line that begins behind the change
/// where an old one began: from there the old lines break as before, only further on.
void TextLayout::Rebreak(const Change& change, bool isWhole)
{
    lastMetrics_.reset();
    std::size_t kept = 0; ///< the old lines before it stay, and the last of them is laid out again in place
    std::optional<std::size_t> next = 0;
    if (isWhole) {
        lines_.clear();
    } else {
        const std::size_t first =
            std::ranges::partition_point(lines_, [&](const TextLine& line) { return line.decidedBy <= change.from; })
            - lines_.begin();
        next = Relayout(lines_[first], change.from);
        kept = first + 1;
    }

    const bool mayReuse = !isWhole && change.newEnd < laidOut_.size();
    std::size_t reused = lines_.size();
    std::vector<TextLine> rebuilt;
    for (std::size_t old = kept; next;) {
        if (mayReuse && *next >= change.newTo) {
            const std::size_t before = *next - change.newTo + change.to;
            while (old < lines_.size() && lines_[old].span.begin < before)
                ++old;
            if (old < lines_.size() && lines_[old].span.begin == before) {
                reused = old;
                break;
            }
        }
        TextLine& line = rebuilt.emplace_back();
        line.span = {*next, *next};
        next = Relayout(line, *next);
    }

    for (std::size_t index = reused; index < lines_.size(); ++index)
        MoveBy(lines_[index], change.to, change.newTo);
    const auto at = [&](std::size_t index) { return lines_.begin() + static_cast<std::ptrdiff_t>(index); };
    lines_.erase(at(kept), at(reused));
    lines_.insert(at(kept), std::make_move_iterator(rebuilt.begin()), std::make_move_iterator(rebuilt.end()));
}

/// The sublines that end before the change, and before both the old end of the line and the new one, stay as they are:
/// no other end can have cut them short.
std::optional<std::size_t> TextLayout::Relayout(TextLine& line, std::size_t from)
{
    while (!line.marks.empty() && line.marks.back().at >= from)
        line.marks.pop_back();
    const LineScan scan = line.marks.empty() ? LineScan::StartOf(line.span.begin) : line.marks.back();
    const BrokenLine broken = BreakLine(text_, widths_, widthLimit_, scan, &line.marks);

    const std::size_t keptBefore = std::min({from, line.span.end, broken.span.end});
    while (!line.sublines.empty() && line.span.begin + line.sublines.back().end >= keptBefore)
        line.sublines.pop_back();
    line.span = broken.span;
    line.decidedBy = broken.decidedBy;
    line.serial = NewSerial();
    line.measures = line.sublines.empty() ? LineMeasures{} : line.sublines.back().upToHere;
    AddSublines(line);
    return broken.next;
}

/// An empty line has one empty subline, in the phrase of its line end or else in the last.
void TextLayout::AddSublines(TextLine& line)
{
    const LineSpan span = line.span;
    const std::size_t start = span.begin + (line.sublines.empty() ? 0 : line.sublines.back().end);
    double onLine = start > span.begin ? widthsOnLine_[start - 1] : 0;
    for (std::size_t at = start; at < span.end; ++at)
        widthsOnLine_[at] = onLine += widths_[at];

    std::size_t index = std::ranges::upper_bound(laidOut_, start, {}, &LaidOut::end) - laidOut_.begin();
    index = std::min(index, laidOut_.size() - 1);
    for (std::size_t from = start; from < span.end || line.sublines.empty();) {
        while (laidOut_[index].end <= from && index + 1 < laidOut_.size())
            ++index;
        const std::size_t to = std::min(laidOut_[index].end, span.end);
        AddSubline(line, laidOut_[index], std::exchange(from, to), to);
    }
}

void TextLayout::AddSubline(TextLine& line, const LaidOut& phrase, std::size_t from, std::size_t to)
{
    TextSubline& subline = line.sublines.emplace_back();
    subline.phrase = phrase.phrase;
    subline.text = text_.substr(from, to - from);
    subline.advance = WidthBetween(from, to);
    subline.end = to - line.span.begin;
    subline.serial = NewSerial();

    const LineMetrics metrics = MetricsOf(phrase.font);
    LineMeasures& measures = line.measures;
    measures.width += subline.advance;
    measures.ascent = std::max(measures.ascent, (metrics.height - metrics.baseline) * scale_.zoom);
    measures.descent = std::max(measures.descent, metrics.baseline * scale_.zoom);
    if (phrase.alignment != kNoOwnAlignment)
        measures.alignment = phrase.alignment;
    subline.upToHere = measures;
}

/// Neighbouring phrases mostly share their font.
LineMetrics TextLayout::MetricsOf(const Font& font)
{
    if (!lastMetrics_ || !(lastMetrics_->first == font))
        lastMetrics_.emplace(font, Fonts().Metrics(font));
    return lastMetrics_->second;
}

double TextLayout::WidthBetween(std::size_t from, std::size_t to) const
{
    return std::accumulate(widths_.data() + from, widths_.data() + to, 0.0);
}

double TextLayout::WidthBefore(const TextLine& line, std::size_t offset) const
{
    return offset > line.span.begin ? widthsOnLine_[offset - 1] : 0;
}

TextPosition TextLayout::PositionOf(std::size_t offset) const
{
    const auto index = std::ranges::upper_bound(laidOut_, offset, {}, &LaidOut::end) - laidOut_.begin();
    const std::size_t start = index == 0 ? 0 : laidOut_[index - 1].end;
    return {static_cast<LONG>(index), static_cast<LONG>(offset - start)};
}

} // namespace vexal::host
