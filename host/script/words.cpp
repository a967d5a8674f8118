/*
 * Reads one script line from left to right and turns it into numbers, strings, colours and typed
 * variants, throwing an Error when the form is wrong. The unread remainder of the line is the one
 * piece of state: readers drop leading blanks through AtEnd, look at the front and cut off what
 * they take. Digits go through Parsed, which accepts them only if they are used up entirely.
 * Params sits on top and sends a property name through PropertyValue, which picks a reader by the
 * property's limit. A throw can leave the position behind the word that failed; Skip works on a
 * copy instead.
 */
#include "host/script/words.h"

#include "framework/format/change_text.h"
#include "framework/format/property_kinds.h"
#include "host/error.h"
#include "host/script/property_names.h"
#include "host/text/state_string.h"
#include "host/text/text_phrase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace vexal::host {
namespace {

/// How a reader names each kind of number, for its messages.
template <class Number>
constexpr std::string_view kKindOf = std::is_floating_point_v<Number> ? "a double"
                                     : sizeof(Number) == 2            ? "a 16-bit integer"
                                     : std::is_signed_v<Number>       ? "a 32-bit integer"
                                                                      : "a 32-bit unsigned integer";

/// `digits` read as a `Number`; messages quote `word`, the whole of what was written.
template <class Number, class... Base>
Number Parsed(std::string_view word, std::string_view digits, Base... base)
{
    Number number{};
    // Stops at the first character that does not fit, so "12x" reads as 12 with `end` at the x,
    // and the comparison with the end of `digits` below refuses it. Empty digits come back as an
    // error too.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base...);
    if (error == std::errc::result_out_of_range)
        throw Error(Quoted(word) + " is beyond the range of " + std::string(kKindOf<Number>));
    if (error != std::errc() || end != digits.end())
        throw Error(Quoted(word) + " is not " + std::string(kKindOf<Number>));
    // from_chars accepts "inf" and "nan" for a double, so they have to be refused here. An integer
    // passes this test whatever its value.
    if (!std::isfinite(static_cast<double>(number)))
        throw Error(Quoted(word) + " is not a finite number");
    return number;
}

template <class Number>
Number Parsed(std::string_view word)
{
    return Parsed<Number>(word, word);
}

/// Takes what follows a backslash off `text`.
char16_t TakeEscape(std::string_view& text)
{
    // The two strings run in parallel: a letter's index here is the index of its meaning below, so
    // they must be changed together.
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr StringView kMeanings = u"\"\\/\b\f\n\r\t";
    // A `u` takes four hexadecimal digits with it, as u0041 for "A". If the text ends sooner, the
    // piece is shorter than five and is refused below, as is an empty one. Each escape yields one
    // UTF-16 unit, so a character beyond 16 bits is written as two escapes in a row.
    const std::string_view escape = text.substr(0, text.starts_with('u') ? 5 : 1);
    text.remove_prefix(escape.size());
    if (escape.size() == 5)
        return Parsed<std::uint16_t>(escape, escape.substr(1), 16);
    if (escape.size() != 1 || kLetters.find(escape) == std::string_view::npos)
        throw Error(Shown("\\" + std::string(escape)) + " is not an escape");
    return kMeanings[kLetters.find(escape)];
}

/// How a message names the kind of a value that a script wrote.
std::string_view KindOfValue(const Variant& value)
{
    switch (value.vt) {
    case VT_BSTR: return "a string";
    case VT_BOOL: return "true or false";
    case VT_I2: return "a 16-bit integer";
    case VT_I4: return "an integer";
    case VT_UI4: return "an unsigned number";
    case VT_R8: return "a double";
    default: return "an array";
    }
}

/// Whether a value is of a type that a property of that limit takes; a colour and an integer are read as such.
bool IsOfLimit(const Variant& value, ValueLimit limit)
{
    switch (limit) {
    case ValueLimit::Text: return value.vt == VT_BSTR;
    case ValueLimit::Flag: return value.vt == VT_BOOL;
    case ValueLimit::Whole: return value.vt == VT_I4 || value.vt == VT_I2;
    case ValueLimit::Double: return value.vt == VT_R8;
    case ValueLimit::Colour:
    case ValueLimit::Integer: break;
    }
    return true;
}

/// The value given for a format property; a failure also says what the property takes.
Variant PropertyValue(Words& words, const PropertyName& property)
{
    try {
        if (property.limit == ValueLimit::Colour)
            return words.Colour();
        // The cast to LONG keeps the number only while the property's bounds lie within 32 bits.
        if (property.limit == ValueLimit::Integer)
            return static_cast<LONG>(words.Integer(property.least, property.most));
        Variant value = words.Value();
        if (!IsOfLimit(value, property.limit))
            throw Error(std::string(property.name) + " is given " + std::string(KindOfValue(value)));
        return value;
    } catch (const Error& error) {
        throw Error(std::string(error.what()) + ". " + std::string(property.name) + " takes "
                    + std::string(property.takes));
    }
}

/// Some of the line as it was written, in quotes unless it starts with a string and so with its own.
std::string AsWritten(std::string_view source)
{
    return source.starts_with('"') ? Shown(source) : Quoted(source);
}

} // namespace

bool Words::AtEnd()
{
    // With nothing but blanks left the search gives npos, which the minimum turns into the whole
    // length, as removing more than that is undefined. Other readers rely on this step to bring
    // the next character to the front.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
    return rest_.empty() || rest_.front() == '#';
}

void Words::ExpectEnd()
{
    if (!AtEnd())
        throw Error(AsWritten(rest_) + " is too much");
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
    // AtEnd must run first, since it moves `rest_` past the blanks before the word is cut. The
    // word is a view into the line and must not outlive it.
    const std::string_view word = AtEnd() ? "" : rest_.substr(0, rest_.find_first_of(" \t\r#=[]()\""));
    if (word.empty())
        throw Error(AtEnd() ? "the line ends too early" : AsWritten(rest_) + " makes no sense here");
    rest_.remove_prefix(word.size());
    return word;
}

bool Words::Skip(std::string_view word)
{
    Words ahead = *this;
    // The prefix test comes before Word, which would throw on a mark such as "=". The comparison
    // after it demands the whole word, so "on" does not match "only". On failure not even the
    // blanks are taken.
    const bool found = !ahead.AtEnd() && ahead.rest_.starts_with(word) && ahead.Word() == word;
    if (found)
        *this = ahead;
    return found;
}

String Words::Text()
{
    ExpectMark('"');
    for (String text;;) {
        // Within the quotes `rest_` is searched directly, without AtEnd, so blanks and "#" stay
        // part of the string. Cutting at a quote or backslash cannot split a UTF-8 character,
        // whose further bytes are all above ASCII.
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
    // Braces guarantee evaluation from left to right, so the first number written is x.
    return {Number(), Number()};
}

std::int64_t Words::Integer(std::int64_t least, std::int64_t most)
{
    const std::string_view word = Word();
    // Read in 64 bits, so 0xffffffff is 4294967295 and not -1, and the default bounds refuse it.
    const auto number =
        word.starts_with("0x") ? Parsed<std::int64_t>(word, word.substr(2), 16) : Parsed<std::int64_t>(word);
    if (number < least || number > most)
        throw Error(Quoted(word) + " is not from " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

ULONG Words::Colour()
{
    const std::string_view word = Word();
    if (!word.starts_with("0x"))
        throw Error(Quoted(word) + " is not a colour, which is written 0x and its eight digits, as 0xff0000ff");
    // Without this, 0xff would pass as a number with its leading digits missing. Eight digits fill
    // 32 bits exactly, so the parse below cannot overflow.
    if (word.size() != 10)
        throw Error(Quoted(word) + " is not a colour of all eight digits");
    return Parsed<ULONG>(word, word.substr(2), 16);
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
        // At the end of the line SkipMark gives false and Number then throws, so a list without
        // its "]" does not loop on. Blanks separate the numbers; "1,2" is one word and fails.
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
    // Has to precede the character test below, which does not let an "x" through. Unlike in
    // Colour, fewer digits will do: 0x10 is 16.
    if (word.starts_with("0x"))
        return Parsed<ULONG>(word, word.substr(2), 16);
    // Cuts off the suffix of a 16-bit integer: "5s" leaves "5", and the shorter length later
    // selects that type. A lone "s" leaves nothing and is refused.
    const std::string_view number = word.substr(0, word.size() - (word.ends_with('s') ? 1 : 0));
    if (number.empty() || number.find_first_not_of("+-.0123456789eE") != std::string_view::npos)
        throw Error(
            Quoted(word) + " is not a value. A value is an integer (5), a 16-bit integer (5s), a colour or other "
            + "unsigned number (0xff0000ff), a double (5.0), true, false, a \"string\", [numbers] or text(\"...\")");
    if (number.size() < word.size())
        return Parsed<std::int16_t>(word, number);
    // A point or an exponent makes a double, so "1e3" is 1000.0 while "1000" is a LONG.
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
        const auto* name = std::ranges::find(kPropertyNames, id, &PropertyName::name);
        if (name == std::end(kPropertyNames)) {
            if (id.find_first_not_of("0123456789") != std::string_view::npos)
                throw Error(Quoted(id) + " is neither a parameter number nor the name of a format property: "
                            + NamesIn(kPropertyNames, &PropertyName::name));
            // Parsed before the value is read, so that an id too large for a ULONG is reported
            // first. Repeated ids are kept, in the order written.
            const auto number = Parsed<ULONG>(id);
            params.emplace_back(number, Value());
        } else if (const auto text = ToChangeText({PropertyValue(*this, *name)})) {
            // The name's index also selects its type, so both tables must keep the same order.
            params.emplace_back(kFormatPropertyTypes[name - kPropertyNames], *text);
        } else {
            throw Error(Quoted(id) + " takes a plain value: " + std::string(name->takes));
        }
    }
    return params;
}

} // namespace vexal::host
