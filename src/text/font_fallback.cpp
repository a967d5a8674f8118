#include "text/font_fallback.h"

#include "text/phrases.h"
#include "text/unicode_subsets.h"

namespace vexal {
namespace {

constexpr std::size_t kLongestFaceName = 31;

/// What a face says that it can show. One that reports no character set of its own is not trusted with anything.
class FontCaps
{
public:
    explicit FontCaps(std::optional<FaceInfo> face) : face_(std::move(face)) {}

    bool CoversText(StringView text) const
    {
        const auto includes = [](std::uint32_t has, std::uint32_t wanted) { return (has & wanted) == wanted; };
        return face_ && face_->charset != DEFAULT_CHARSET
               && std::ranges::equal(face_->fsUsb, ComputeUnicodeSubsetMask(text), includes);
    }

    /// How many characters at the start of `text` are all covered, or all not.
    std::size_t CountLeading(StringView text, bool covered) const
    {
        std::size_t count = 0;
        while (count < text.size() && CoversText(text.substr(count, 1)) == covered)
            ++count;
        return count;
    }

private:
    std::optional<FaceInfo> face_;
};

/// A face for the whole run, or else one for its first character.
std::optional<FaceInfo> FindFontCoveringText(StringView run)
{
    const std::vector<FaceInfo> faces = Fonts().Faces();
    for (const StringView wanted : {run, run.substr(0, 1)})
        for (const FaceInfo& face : faces)
            if (FontCaps(face).CoversText(wanted))
                return face;
    return std::nullopt;
}

/// Replaces the phrase at `index` by up to three, of which the one with the `count` characters from `start` is in
/// `face`. False when the component makes no phrases.
bool SplitOff(ITextWrapper& wrapper, int index, std::size_t start, std::size_t count, StringView face)
{
    const auto phrase = wrapper.GetPhrase(index);
    const String text = phrase->get_String();
    const auto run = start > 0 ? CopyOf(*phrase, {}) : phrase;
    const auto rest = CopyOf(*phrase, text.substr(start + count));
    if (!run || !rest)
        return false;

    if (start + count < text.size())
        wrapper.InsertPhrase(index + 1, *rest);
    if (start > 0) {
        phrase->put_String(text.substr(0, start));
        wrapper.InsertPhrase(index + 1, *run);
    }
    run->put_String(text.substr(start, count));
    run->put_Fontface(face);
    return true;
}

} // namespace

void ApplyPhraseFontFallback(ITextWrapper& wrapper)
{
    for (int index = 0; index < wrapper.GetPhraseCount(); ++index) {
        const auto phrase = wrapper.GetPhrase(index);
        const auto font = Query<ITextPhraseFont>(phrase);
        if (!font)
            continue;
        const String text = phrase->get_String();
        const FontCaps own(Fonts().Resolve(font->GetLogFont().face.substr(0, kLongestFaceName)));
        const std::size_t start = own.CountLeading(text, true);
        if (start == text.size())
            continue;

        const String run = text.substr(start, own.CountLeading(text.substr(start), false));
        const auto face = FindFontCoveringText(run);
        if (!face || !SplitOff(wrapper, index, start, FontCaps(face).CountLeading(run, true), face->name))
            return;
        if (start > 0)
            ++index;
    }
}

} // namespace vexal
