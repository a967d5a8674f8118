/*
 * Changes test inputs in ways that mostly keep their form, so that a fuzzer gets past the reading
 * of the text. A text is cut into lines, settings, numbers and class ids, and pieces are removed,
 * copied or swapped for others. Pieces are views, and their address tells Replaced where they
 * stand, so a piece to be replaced must come from the very text that is passed along with it. All
 * choices follow from the seed: the same text and seed give the same result.
 */
#include "fuzz/mutation.h"

#include <algorithm>
#include <random>
#include <vector>

namespace vexal::fuzz {
namespace {

using Random = std::mt19937;
using Pieces = std::vector<std::string_view>;

constexpr std::string_view kNumbers[] = {"0",     "1",      "2",       "3",        "4",          "5",          "7",
                                         "-1",    "32767",  "0.0",     "-1.0",     "90.0",       "180.0",      "360.0",
                                         "1e-9",  "1e-300", "5e-324",  "1e4",      "1e9",        "-1e9",       "1e18",
                                         "1e154", "1e300",  "1.7e308", "-1.7e308", "2147483647", "-2147483648"};
// These go in without quotes, unlike kTexts, which ChangedOnce wraps in them.
constexpr std::string_view kBareValues[] = {"true", "false", "[]", "[1 1]", "[1 1 1 1]"};
constexpr std::string_view kTexts[] = {
    "",      "true",    "false",       "B2",           "m1:A1",          "A;B;",         "(nan)",
    "(inf)", "(empty)", "(null text)", "(null array)", "(null pointer)", "(nan points)", "(integers)"};

template <class List>
std::string_view OneOf(const List& list, Random& random)
{
    // The list must not be empty; Find sees to that by returning at least one piece.
    return list[random() % std::size(list)];
}

/// The pieces of `text` that start where `lengthAt` finds one.
Pieces Find(std::string_view text, std::size_t (*lengthAt)(std::string_view rest))
{
    Pieces pieces;
    while (!text.empty()) {
        // A finder may answer npos for a piece that runs to the end, and 0 for none here, which
        // moves the search on by one character.
        const std::size_t length = std::min(lengthAt(text), text.size());
        if (length > 0)
            pieces.push_back(text.substr(0, length));
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    // By now `text` has shrunk to an empty view at the end of the original. With no piece found,
    // that view is returned, so replacing it appends.
    return pieces.empty() ? Pieces{text} : pieces;
}

std::size_t Through(std::string_view text, std::string_view mark, std::size_t from = 0)
{
    const std::size_t at = text.find(mark, from);
    // A missing mark takes everything up to the end, so the result is always a valid offset.
    return at == std::string_view::npos ? text.size() : at + mark.size();
}

std::size_t LineAt(std::string_view rest)
{
    return Through(rest, "\n");
}

/// A class id is one piece, so that one class may take the place of another.
std::size_t NumberOrClassAt(std::string_view rest)
{
    // A character that cannot be part of a number gives 0, which Find takes as no piece.
    return rest.front() == '{' ? Through(rest, "}") : rest.find_first_not_of("-.0123456789");
}

/// A blank and NAME=VALUE.
std::size_t SettingAt(std::string_view rest)
{
    const std::size_t sign = rest.front() == ' ' ? rest.find_first_of("= \n", 1) : std::string_view::npos;
    // Turns down npos as well as a sign at the very end, so that a character is sure to follow the
    // sign below.
    if (sign >= rest.size() - 1 || rest[sign] != '=')
        return 0;
    const char first = rest[sign + 1];
    // The search for the closing mark starts behind the opening one. In ` 2="A1"` the sign is at
    // 2, the search starts at 4 and the length is 7. A bare value ends before the next blank or
    // line end.
    return first == '"' || first == '[' ? Through(rest, first == '[' ? "]" : "\"", sign + 2)
                                        : rest.find_first_of(" \n", sign);
}

/// One of the lines; for a start tag, the whole element.
std::string_view SomeBlock(std::string_view text, Random& random)
{
    const std::string_view line = OneOf(Find(text, LineAt), random);
    const std::size_t indent = line.find_first_not_of(' ');
    if (!line.ends_with("\">\n"))
        return line;
    const std::string_view rest = text.substr(line.data() - text.data());
    // The element ends with the line that closes a tag at the same indent, so nested elements,
    // indented further, are passed over. Without such a line the block runs to the end of the
    // text.
    return rest.substr(0, Through(rest, "\n", Through(rest, '\n' + std::string(indent, ' ') + "</")));
}

/// `piece` is a view into `text`.
std::string Replaced(std::string_view text, std::string_view piece, std::string_view by)
{
    return std::string(text).replace(piece.data() - text.data(), piece.size(), by);
}

std::string_view ValueOf(std::string_view setting)
{
    // An empty setting, which Find returns when there is none, has an empty value at the same
    // place.
    return setting.substr(Through(setting, "="));
}

std::string ChangedOnce(std::string_view text, Random& random)
{
    const Pieces settings = Find(text, SettingAt);
    const std::string_view setting = OneOf(settings, random);
    const Pieces numbers = Find(text, NumberOrClassAt);
    const std::string_view number = OneOf(numbers, random);
    // Nine cases have one chance in 13 each; the default has the other four, so numbers from
    // kNumbers are the commonest change.
    switch (random() % 13) {
    case 0: return Replaced(text, SomeBlock(text, random), "");
    // Copies a block of the text to another place in the same text.
    case 1: return Crossed(text, text, random());
    case 2: return Replaced(text, setting, "");
    // The empty view at the start of the setting makes this an insertion: another setting, or the
    // same one again, goes in front of it.
    case 3: return Replaced(text, setting.substr(0, 0), OneOf(settings, random));
    case 4: return Replaced(text, ValueOf(setting), ValueOf(OneOf(settings, random)));
    case 5: return Replaced(text, ValueOf(setting), '"' + std::string(OneOf(kTexts, random)) + '"');
    case 6: return Replaced(text, number, OneOf(numbers, random));
    case 7: return Replaced(text, number, std::to_string(random() % 40));
    case 8: return Replaced(text, ValueOf(setting), OneOf(kBareValues, random));
    default: return Replaced(text, number, OneOf(kNumbers, random));
    }
}

} // namespace

std::string Mutated(std::string_view text, unsigned seed)
{
    Random random(seed);
    std::string changed(text);
    // One to four changes, each cut afresh from the result of the one before, since the old views
    // end with the old text.
    for (auto changes = 1 + random() % 4; changes > 0; --changes)
        changed = ChangedOnce(changed, random);
    return changed;
}

std::string Crossed(std::string_view text, std::string_view other, unsigned seed)
{
    Random random(seed);
    const std::string_view line = OneOf(Find(text, LineAt), random);
    // The empty view just behind the line inserts the block there and removes nothing. An empty
    // text has one empty line, so the block becomes the whole result.
    return Replaced(text, line.substr(line.size()), SomeBlock(other, random));
}

} // namespace vexal::fuzz
