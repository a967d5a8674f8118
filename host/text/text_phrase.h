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

    String get_String() override { return text_; }
    void put_String(StringView text) override { text_ = text; }
    String get_Fontface() override { return format_.face; }
    void put_Fontface(StringView face) override { format_.face = face; }
    int get_Height() override { return format_.height; }
    void put_Height(int points) override { format_.height = points; }
    bool get_Bold() override { return format_.bold; }
    void put_Bold(bool bold) override { format_.bold = bold; }
    bool get_Italic() override { return format_.italic; }
    void put_Italic(bool italic) override { format_.italic = italic; }
    bool get_Underline() override { return format_.underline; }
    void put_Underline(bool underline) override { format_.underline = underline; }
    ULONG get_Color() override { return format_.colour; }
    void put_Color(ULONG colour) override { format_.colour = colour; }
    void SetHorizontalAlignment(int alignment) override { format_.alignment = alignment; }
    int GetHorizontalAlignment() override { return format_.alignment; }
    bool PhraseFormatSame(ITextPhrase& other) override { return format_ == Format::Of(other); }
    Font GetLogFont() override { return FontOf(*this); }

    void CopyPhrase(ITextPhrase& other) override
    {
        text_ = other.get_String();
        format_ = Format::Of(other);
    }

private:
    String text_;
    Format format_;
};

inline ComPtr<ITextPhrase> NewPhrase(StringView text, TextPhrase::Format format = {})
{
    return MakeObject<TextPhrase>(text, std::move(format));
}

} // namespace vexal::host
