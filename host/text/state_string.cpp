/*
 * Writes each phrase as six numbers followed by its raw face and text, and reads it back by those
 * counts. Reading works on one view that each step shortens: a number at a time, then the face and
 * text, until nothing is left. One malformed phrase fails the whole string, so a caller gets every
 * phrase or none. An empty string gives an empty list, not a failure.
 */
#include "host/text/state_string.h"

#include "host/text/text_phrase.h"

#include <charconv>

namespace vexal::host {
namespace {

constexpr int kAllStyles = FontStyle_Bold | FontStyle_Italic | FontStyle_Underline;

/// Takes a number and the bar after it off `rest`.
template <class Number>
bool Take(StringView& rest, Number& number)
{
    const std::size_t bar = rest.find(u'|');
    if (bar == StringView::npos)
        return false;
    const std::string digits = ToUtf8(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
    // Empty digits and a value too large for `Number` come back as errors. The check of `end` also
    // rejects trailing characters, as in "12x".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

ComPtr<ITextPhrase> TakePhrase(StringView& rest)
{
    TextPhrase::Format format;
    unsigned styles = 0;
    std::size_t faceLength = 0;
    std::size_t textLength = 0;
    if (!Take(rest, format.height) || !Take(rest, styles) || !Take(rest, format.colour) || !Take(rest, format.alignment)
        || !Take(rest, faceLength) || !Take(rest, textLength))
        return nullptr;
    // The text is compared with what the face leaves over, because the sum of two huge lengths
    // could wrap around and pass.
    if (styles > kAllStyles || faceLength > rest.size() || textLength > rest.size() - faceLength)
        return nullptr;

    format.bold = (styles & FontStyle_Bold) != 0;
    format.italic = (styles & FontStyle_Italic) != 0;
    format.underline = (styles & FontStyle_Underline) != 0;
    format.face = rest.substr(0, faceLength);
    const StringView text = rest.substr(faceLength, textLength);
    rest.remove_prefix(faceLength + textLength);
    return NewPhrase(text, format);
}

} // namespace

String ToStateString(const Phrases& phrases)
{
    String state;
    for (const auto& phrase : phrases) {
        const String face = phrase->get_Fontface();
        const String text = phrase->get_String();
        const std::int64_t numbers[] = {phrase->get_Height(), FontOf(*phrase).style,
                                        phrase->get_Color(),  phrase->GetHorizontalAlignment(),
                                        std::ssize(face),     std::ssize(text)};
        for (const std::int64_t number : numbers)
            state.append(ToString(number)).append(u"|");
        state.append(face).append(text);
    }
    return state;
}

std::optional<Phrases> FromStateString(StringView state)
{
    Phrases phrases;
    // Each phrase read takes at least its six bars off `state`, so the loop ends.
    while (!state.empty())
        if (!phrases.emplace_back(TakePhrase(state)))
            return std::nullopt;
    return phrases;
}

} // namespace vexal::host
