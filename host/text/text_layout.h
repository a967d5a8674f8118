#pragma once

#include "host/text/line_breaking.h"
#include "platform/viewer/text_component.h"

#include <optional>

namespace vexal::host {

class TextPhrase;

/// The measures of a line, or of its sublines up to one of them.
struct LineMeasures
{
    double width = 0;
    double ascent = 0;
    double descent = 0;
    int alignment = kNoOwnAlignment;
};

struct TextSubline final : ITextSubline
{
    ITextPhrase& get_Phrase() const override { return *phrase; }
    StringView GetSublineString() const override { return text; }
    double GetAdvance() const override { return advance; }

    ComPtr<ITextPhrase> phrase;
    String text;
    double advance = 0;
    std::size_t end = 0; ///< from the start of its line
    /// Stays while the subline is as it was laid out; no other subline has it.
    std::uint64_t serial = 0;
    LineMeasures upToHere;
};

struct TextLine final : ITextLine
{
    double GetLineHeight() const override { return measures.ascent + measures.descent; }
    double GetBaselineHeight() const override { return measures.descent; }
    double GetLineWidth() const override { return measures.width; }
    int GetHorizontalAlignment() const override { return measures.alignment; }
    int GetSublineCount() const override { return static_cast<int>(sublines.size()); }
    const ITextSubline& GetSubline(int index) const override { return sublines.at(index); }

    LineSpan span;
    std::vector<TextSubline> sublines;
    LineMeasures measures;
    /// As `BrokenLine::decidedBy`.
    std::size_t decidedBy = 0;
    /// Where its breaking stood every few characters, in order.
    std::vector<LineScan> marks;
    /// Stays while the line is as it was laid out, however far a change before it moves its offsets; no other line
    /// has it.
    std::uint64_t serial = 0;
};

/// Phrases measured and broken into lines. Offsets count the UTF-16 units of the whole text.
///
/// Each update lays out again only as far as the change reaches: the phrases that are the same objects as before and
/// have not changed since keep their widths, and the lines before the change and behind it keep their breaks. So a
/// keystroke costs its phrase and the part of its line from there, however long the text.
class TextLayout
{
public:
    /// Lays `phrases` out as a fresh layout would. `owner` measures the characters; without one, or when it cannot,
    /// the installed fonts do. Everything is measured again when the owner, the zoom or the owner's scale differs.
    void Update(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit);

    /// None for a text without phrases.
    const std::vector<TextLine>& Lines() const { return lines_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    double WidthBetween(std::size_t from, std::size_t to) const;
    /// The same from the start of `line` to `offset`, which lies on it.
    double WidthBefore(const TextLine& line, std::size_t offset) const;

    /// The characters of all phrases, as they were laid out.
    StringView Text() const { return text_; }
    /// The character at `offset`, which must exist.
    TextPosition PositionOf(std::size_t offset) const;
    /// The first offset at which the text may differ from what it was at the last call; none when it cannot.
    std::optional<std::size_t> TakeChangeStart() { return std::exchange(changeStart_, std::nullopt); }

private:
    struct Scale
    {
        ITextEdit* owner = nullptr;
        double zoom = 0;
        bool measuredByOwner = false;
        std::vector<double> probe;

        bool operator==(const Scale&) const = default;
    };
    struct LaidOut
    {
        ComPtr<ITextPhrase> phrase; ///< held, so that no other phrase can take its place
        const TextPhrase* own;      ///< the same, when it is the host's own and so tells its revision
        std::uint64_t revision;
        Font font;
        int alignment;
        std::size_t end; ///< in the text
    };
    /// The phrases from `begin` to `end` of the old layout, which those from `begin` to `newEnd` replace.
    struct Change
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t newEnd = 0;
        /// The same in offsets of the text.
        std::size_t from = 0;
        std::size_t to = 0;
        std::size_t newTo = 0;
    };

    static Scale ScaleOf(ITextEdit* owner, double zoom);
    bool IsSurelyUnchanged(const Phrases& phrases) const;
    bool IsAsLaidOut(std::size_t index, ITextPhrase& phrase) const;
    Change FindChange(const Phrases& phrases) const;
    void Remeasure(const Phrases& phrases, Change& change, ITextEdit* owner);
    void Measure(ITextPhrase& phrase, const Font& font, StringView text, ITextEdit* owner,
                 std::span<double> widths) const;
    void Rebreak(const Change& change, bool isWhole);
    /// Lays `line` out again from its start, keeping what lies before `from`; answers where the next line begins.
    std::optional<std::size_t> Relayout(TextLine& line, std::size_t from);
    void AddSublines(TextLine& line);
    void AddSubline(TextLine& line, const LaidOut& phrase, std::size_t from, std::size_t to);
    LineMetrics MetricsOf(const Font& font);
    void Clear();

    Scale scale_;
    double widthLimit_ = 0;
    std::vector<LaidOut> laidOut_;
    String text_;
    std::vector<double> widths_;
    /// For each character on a line, the widths from the start of the line up to and including it.
    std::vector<double> widthsOnLine_;
    std::vector<TextLine> lines_;
    double width_ = 0;
    double height_ = 0;
    std::optional<std::pair<Font, LineMetrics>> lastMetrics_;
    std::optional<std::size_t> changeStart_;
    /// `TextPhrase::RevisionOfAll` when the phrases were last laid out.
    std::uint64_t revisionOfAll_ = 0;
    bool holdsOthers_ = false; ///< phrases that are not the host's own, which may change unseen
};

} // namespace vexal::host
