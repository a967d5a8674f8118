#include "host/script/words.h"

#include "framework/format/change_text.h"
#include "framework/format/property_kinds.h"
#include "host/error.h"
#include "host/text/state_string.h"
#include "host/text/text_phrase.h"

#include <algorithm>
#include <charconv>

namespace vexal::host {
namespace {

/// In the order of `FormatPropertyType`.
constexpr std::string_view kPropertyNames[] = {"Fontface",  "Fontsize",      "Bold",           "Italic",
                                               "Underline", "TextAlignment", "TextColor",      "LineColor",
                                               "FillColor", "LineWeight",    "LinePattern",    "StartArrowStyle",
                                               "NoFill",    "NoBorder",      "NoTransparency", "EndArrowStyle"};

template <class Number, class... Base>
Number Parsed(std::string_view word, Base... base)
{
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number, base...);
    if (error != std::errc() || end != word.end() || !std::isfinite(static_cast<double>(number)))
        throw Error(Quoted(word) + " is not a number of the kind wanted here");
    return number;
}

/// Takes what follows a backslash off `text`.
char16_t TakeEscape(std::string_view& text)
{
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr StringView kMeanings = u"\"\\/\b\f\n\r\t";
    const std::string_view escape = text.substr(0, text.starts_with('u') ? 5 : 1);
    text.remove_prefix(escape.size());
    if (escape.size() == 5)
        return Parsed<std::uint16_t>(escape.substr(1), 16);
    if (escape.size() != 1 || kLetters.find(escape) == std::string_view::npos)
        throw Error("\\" + std::string(escape) + " is not an escape");
    return kMeanings[kLetters.find(escape)];
}

} // namespace

bool Words::AtEnd()
{
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
    return rest_.empty() || rest_.front() == '#';
}

void Words::ExpectEnd()
{
    if (!AtEnd())
        throw Error(Quoted(rest_) + " is too much");
}

bool Words::NextIsText()
{
    return !AtEnd() && rest_.front() == '"';
}

bool Words::SkipMark(char mark)
{
    const bool found = !AtEnd() && rest_.front() == mark;
    rest_.remove_prefix(found ? 1 : 0);
    return found;
}

void Words::ExpectMark(char mark)
{
    if (!SkipMark(mark))
        throw Error(std::string("a ") + mark + " is missing");
}

std::string_view Words::Word()
{
    const std::string_view word = AtEnd() ? "" : rest_.substr(0, rest_.find_first_of(" \t\r#=[]()\""));
    if (word.empty())
        throw Error(AtEnd() ? "the line ends too early" : Quoted(rest_) + " makes no sense here");
    rest_.remove_prefix(word.size());
    return word;
}

bool Words::Skip(std::string_view word)
{
    Words ahead = *this;
    const bool found = !ahead.AtEnd() && ahead.rest_.starts_with(word) && ahead.Word() == word;
    if (found)
        *this = ahead;
    return found;
}

String Words::Text()
{
    ExpectMark('"');
    for (String text;;) {
        const std::size_t stop = rest_.find_first_of("\"\\");
        if (stop == std::string_view::npos)
            throw Error("a string does not end");
        text += FromUtf8(rest_.substr(0, stop));
        const bool ends = rest_[stop] == '"';
        rest_.remove_prefix(stop + 1);
        if (ends)
            return text;
        text += TakeEscape(rest_);
    }
}

double Words::Number()
{
    return Parsed<double>(Word());
}

Point Words::Position()
{
    return {Number(), Number()};
}

std::int64_t Words::Integer(std::int64_t least, std::int64_t most)
{
    const std::string_view word = Word();
    const auto number = word.starts_with("0x") ? Parsed<std::int64_t>(word.substr(2), 16) : Parsed<std::int64_t>(word);
    if (number < least || number > most)
        throw Error(Quoted(word) + " is out of range");
    return number;
}

bool Words::Switch()
{
    const std::string_view word = Word();
    if (word != "on" && word != "off")
        throw Error(Quoted(word) + " is neither on nor off");
    return word == "on";
}

Variant Words::Value()
{
    if (NextIsText())
        return Text();
    if (SkipMark('[')) {
        std::vector<double> numbers;
        while (!SkipMark(']'))
            numbers.push_back(Number());
        return Variant::Doubles(numbers);
    }

    const std::string_view word = Word();
    if (word == "text") {
        ExpectMark('(');
        const String state = ToStateString({NewPhrase(Text())});
        ExpectMark(')');
        return state;
    }
    if (word == "true" || word == "false")
        return Variant::Bool(word == "true");
    if (word.starts_with("0x"))
        return Parsed<ULONG>(word.substr(2), 16);
    if (word.ends_with('s'))
        return Parsed<std::int16_t>(word.substr(0, word.size() - 1));
    if (word.find_first_of(".eE") != std::string_view::npos)
        return Parsed<double>(word);
    return Parsed<LONG>(word);
}

std::vector<std::pair<ULONG, Variant>> Words::Params()
{
    std::vector<std::pair<ULONG, Variant>> params;
    while (!AtEnd()) {
        const std::string_view id = Word();
        ExpectMark('=');
        const auto* name = std::ranges::find(kPropertyNames, id);
        if (name == std::end(kPropertyNames)) {
            const auto number = Parsed<ULONG>(id);
            params.emplace_back(number, Value());
        } else if (const auto text = ToChangeText({Value()})) {
            params.emplace_back(kFormatPropertyTypes[name - kPropertyNames], *text);
        } else {
            throw Error(Quoted(id) + " takes a plain value");
        }
    }
    return params;
}

} // namespace vexal::host
