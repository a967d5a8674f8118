#pragma once

#include "host/text/state_string.h"
#include "host/text/text_phrase.h"
#include "interfaces/classes.h"
#include "platform/system/services.h"
#include "support/review.h"

namespace vexal {

/// Characters half as wide as they are high, lines 1.25 times as high with the baseline a fifth of the way up, and two
/// pixels a point: at 12 points a character is 1/12 inch wide. Only "Han" has ideographs, and no face has Thai.
class PlainFonts : public FontService
{
public:
    std::vector<FaceInfo> Faces() override
    {
        constexpr std::uint32_t kLatin = 0b11;
        constexpr std::uint32_t kSurrogates = 1U << (57 - 32);
        constexpr std::uint32_t kIdeographs = 1U << (59 - 32);
        return {{u"Arial", ANSI_CHARSET, {kLatin, kSurrogates}}, {u"Han", ANSI_CHARSET, {kLatin, kIdeographs}}};
    }

    std::optional<FaceInfo> Resolve(StringView name) override { return Faces()[name == u"Han" ? 1 : 0]; }
};

/// A review with the note 1, whose box goes from (1, 2) to (4, 3).
class Note : public Review
{
protected:
    using Format = host::TextPhrase::Format;
    using Texts = std::vector<std::string>;

    void SetUp() override
    {
        Review::SetUp();
        Services().fonts = std::make_shared<PlainFonts>();
        Run("set zoom 144");
    }

    /// Phrases as a value of a script.
    static std::string State(std::initializer_list<std::pair<StringView, Format>> runs)
    {
        Phrases phrases;
        for (const auto& [text, format] : runs)
            phrases.push_back(host::NewPhrase(text, format));
        return Json(ToUtf8(host::ToStateString(phrases))).dump();
    }

    /// A later parameter replaces an earlier one.
    void Create(const std::string& phrases, const std::string& more = "")
    {
        Run(R"(do CreateTextCmd 1=1 2="A1" 3=0 21=1.0 22=2.0 23=3.0 25=1.0 30=true Fontface="Arial" Fontsize=12 )"
            "Bold=false Italic=false TextColor=0x000000ff TextAlignment=0 27="
            + phrases + " " + more);
    }

    /// Opens the note with the caret at the end of its last line.
    void Open() { Run("click 1 2.5\ndblclick 3.99 2"); }
    void Leave() { Run("click -9 -9"); }

    ComPtr<ITextWrapper> Wrapper()
    {
        return GetObject<ITextWrapper>(*Model<IText2DModify>(1), &IText2DModify::get_TextWrapper);
    }
    bool IsEditing() { return GetValue(*Model<IText2DModify>(1), &IText2DModify::IsEditing) != 0; }
    std::string Text() { return ToUtf8(Wrapper()->get_String()); }
    std::size_t Steps() { return Viewer().workspace.History().UndoSteps(); }

    /// Each phrase's text, followed by whatever of its format is not that of plain 12-point Arial.
    Texts PhraseList()
    {
        Texts texts;
        for (int index = 0; index < Wrapper()->GetPhraseCount(); ++index) {
            const auto phrase = Wrapper()->GetPhrase(index);
            const Format format = Format::Of(*phrase);
            texts.push_back(ToUtf8(phrase->get_String()) + (format.face != u"Arial" ? "/" + ToUtf8(format.face) : "")
                            + (format.height != 12 ? "/" + std::to_string(format.height) : "")
                            + (format.bold ? "/bold" : "") + (format.italic ? "/italic" : ""));
        }
        return texts;
    }

    std::vector<Json> DrawnTexts(int level = 0)
    {
        auto drawn = Drawing(level);
        std::erase_if(drawn, [](const Json& drawable) { return drawable["op"] != "AddInchText"; });
        return drawn;
    }

    Texts DrawnLines(int level = 0)
    {
        Texts lines;
        for (const Json& drawable : DrawnTexts(level))
            lines.push_back(drawable["text"]);
        return lines;
    }

    /// X, Y, Width, Height, MinHeight and WidthLocked as they are saved.
    std::string Box()
    {
        std::string box = Saved("Text2D", "X");
        for (const char* name : {"Y", "Width", "Height", "MinHeight", "WidthLocked"})
            box += " " + Saved("Text2D", name);
        return box;
    }
};

} // namespace vexal
