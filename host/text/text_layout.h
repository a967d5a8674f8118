#pragma once

#include "host/text/line_breaking.h"
#include "platform/viewer/text_component.h"

#include <optional>
#include <unordered_map>

namespace vexal::host {

struct TextSubline final : ITextSubline
{
    ITextPhrase& get_Phrase() const override { return *phrase; }
    StringView GetSublineString() const override { return text; }
    double GetAdvance() const override { return advance; }

    ComPtr<ITextPhrase> phrase;
    String text;
    double advance = 0;
};

struct TextLine final : ITextLine
{
    double GetLineHeight() const override { return ascent + descent; }
    double GetBaselineHeight() const override { return descent; }
    double GetLineWidth() const override { return width; }
    int GetHorizontalAlignment() const override { return alignment; }
    int GetSublineCount() const override { return static_cast<int>(sublines.size()); }
    const ITextSubline& GetSubline(int index) const override { return sublines.at(index); }

    LineSpan span;
    std::vector<TextSubline> sublines;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    int alignment = kNoOwnAlignment;
};

/// The widths of phrases as an earlier layout measured them, so that a layout after a keystroke measures only the
/// phrases that the keystroke changed. A phrase is measured again when its text or font differs, and everything is
/// forgotten when the owner, the zoom or the owner's scale differs.
class MeasuredWidths
{
public:
    /// Readies the widths for a layout measured by `owner` at `zoom`; answers whether they measure as before.
    bool Begin(ITextEdit* owner, double zoom);
    /// Those kept for `phrase` while its font and text are still these, or none.
    const std::vector<double>* Reuse(const ITextPhrase& phrase, const Font& font, StringView text);
    void Keep(const ITextPhrase& phrase, const Font& font, StringView text, std::span<const double> widths);
    /// Forgets the phrases that the layout did not hold.
    void End();

private:
    struct Entry
    {
        Font font;
        String text;
        std::vector<double> widths;
        std::uint64_t layout = 0; ///< the last that used them
    };
    struct Scale
    {
        ITextEdit* owner = nullptr;
        double zoom = 0;
        bool measuredByOwner = false;
        std::vector<double> probe;

        bool operator==(const Scale&) const = default;
    };

    void MarkUsed(Entry& entry);

    Scale scale_;
    std::unordered_map<const ITextPhrase*, Entry> kept_;
    std::uint64_t layout_ = 0;
    std::size_t used_ = 0; ///< by this layout
};

/// Phrases measured and broken into lines. Offsets count the UTF-16 units of the whole text.
class TextLayout
{
public:
    TextLayout() = default;
    /// `owner` measures the characters; without one, or when it cannot, the installed fonts do.
    /// With `measured`, the widths of phrases that have not changed since they were kept there are taken from it.
    TextLayout(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit,
               MeasuredWidths* measured = nullptr);

    /// None for a text without phrases.
    const std::vector<TextLine>& Lines() const { return lines_; }
    /// Whether a layout of these would be this one, with `measured` the widths that this one was measured with.
    bool StillFits(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit,
                   MeasuredWidths& measured) const;
    double Width() const;
    double Height() const;
    double WidthBetween(std::size_t from, std::size_t to) const;

private:
    /// Answers whether the widths were kept from before.
    bool Measure(ITextPhrase& phrase, const Font& font, StringView text, ITextEdit* owner, MeasuredWidths* measured);
    void AddSubline(TextLine& line, const ComPtr<ITextPhrase>& phrase, const Font& font, std::size_t from,
                    std::size_t to);
    LineMetrics MetricsOf(const Font& font);

    struct LaidOut
    {
        ComPtr<ITextPhrase> phrase; ///< held, so that no other phrase can take its place
        int alignment;
    };

    double zoom_ = 1;
    double widthLimit_ = 0;
    std::vector<LaidOut> laidOut_;
    String text_;
    std::vector<double> widths_;
    std::vector<TextLine> lines_;
    std::optional<std::pair<Font, LineMetrics>> lastMetrics_;
};

} // namespace vexal::host
