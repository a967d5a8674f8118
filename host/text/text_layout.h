#pragma once

#include "host/text/line_breaking.h"
#include "platform/viewer/text_component.h"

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

/// Phrases measured and broken into lines. Offsets count the UTF-16 units of the whole text.
class TextLayout
{
public:
    TextLayout() = default;
    /// `owner` measures the characters; without one, or when it cannot, the installed fonts do.
    TextLayout(const Phrases& phrases, ITextEdit* owner, double zoom, double widthLimit);

    /// None for a text without phrases.
    const std::vector<TextLine>& Lines() const { return lines_; }
    double Width() const;
    double Height() const;
    double WidthBetween(std::size_t from, std::size_t to) const;

private:
    void Measure(ITextPhrase& phrase, StringView text, ITextEdit* owner);
    void AddSubline(TextLine& line, const ComPtr<ITextPhrase>& phrase, std::size_t from, std::size_t to) const;

    double zoom_ = 1;
    String text_;
    std::vector<double> widths_;
    std::vector<TextLine> lines_;
};

} // namespace vexal::host
