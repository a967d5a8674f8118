#pragma once

#include "platform/com/com_object.h"
#include "platform/viewer/text_component.h"

namespace vexal::host {

class TextPhrase : public ITextPhrase, public ITextPhraseFont
{
public:
    static constexpr ClassInfo kClass{u"TextPhrase", Guid(u"{B7E1420C-5F93-4A68-8D2B-C609F3A75E14}"), kProgId};
    using Interfaces = InterfaceList<ITextPhrase, ITextPhraseFont>;

    struct Format
    {
        String face = u"Arial";
        int height = 12;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        ULONG colour = 0x000000FF;
        int alignment = kNoOwnAlignment;

        static Format Of(ITextPhrase& phrase)
        {
            return {phrase.get_Fontface(),
                    phrase.get_Height(),
                    phrase.get_Bold(),
                    phrase.get_Italic(),
                    phrase.get_Underline(),
                    phrase.get_Color(),
                    phrase.GetHorizontalAlignment()};
        }

        bool operator==(const Format&) const = default;
    };

    TextPhrase() = default;
    TextPhrase(StringView text, Format format) : text_(text), format_(std::move(format)) {}

    /// Grows with every change of text or format, so that a layout tells a phrase that changed from one that did not.
    std::uint64_t Revision() const { return revision_; }
    /// The same for all phrases together: while it stays, no phrase has changed.
    static std::uint64_t RevisionOfAll() { return revisionOfAll_; }

    String get_String() override { return text_; }
    void put_String(StringView text) override { Set(text_, String(text)); }
    String get_Fontface() override { return format_.face; }
    void put_Fontface(StringView face) override { Set(format_.face, String(face)); }
    int get_Height() override { return format_.height; }
    void put_Height(int points) override { Set(format_.height, points); }
    bool get_Bold() override { return format_.bold; }
    void put_Bold(bool bold) override { Set(format_.bold, bold); }
    bool get_Italic() override { return format_.italic; }
    void put_Italic(bool italic) override { Set(format_.italic, italic); }
    bool get_Underline() override { return format_.underline; }
    void put_Underline(bool underline) override { Set(format_.underline, underline); }
    ULONG get_Color() override { return format_.colour; }
    void put_Color(ULONG colour) override { Set(format_.colour, colour); }
    void SetHorizontalAlignment(int alignment) override { Set(format_.alignment, alignment); }
    int GetHorizontalAlignment() override { return format_.alignment; }
    bool PhraseFormatSame(ITextPhrase& other) override { return format_ == Format::Of(other); }
    Font GetLogFont() override { return FontOf(*this); }

    void CopyPhrase(ITextPhrase& other) override
    {
        Set(text_, other.get_String());
        Set(format_, Format::Of(other));
    }

private:
    template <class Value>
    void Set(Value& held, Value value)
    {
        if (held == value)
            return;
        held = std::move(value);
        ++revision_;
        ++revisionOfAll_;
    }

    inline static std::uint64_t revisionOfAll_ = 0;

    String text_;
    Format format_;
    std::uint64_t revision_ = 0;
};

inline ComPtr<ITextPhrase> NewPhrase(StringView text, TextPhrase::Format format = {})
{
    return MakeObject<TextPhrase>(text, std::move(format));
}

} // namespace vexal::host
