#pragma once

#include "platform/com/strings.h"

#include <functional>
#include <stdexcept>

namespace vexal::host {

/// Why the host cannot do what it was asked, in words for the user.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// An error that already says "FILE:LINE: ".
class LocatedError : public Error
{
public:
    LocatedError(const std::string& file, std::size_t line, const std::string& reason)
        : Error(file + ":" + std::to_string(line) + ": " + reason)
    {}
};

/// Text for a message, on one line: each control character escaped as a script writes it (\n, \u001b), and, past
/// `kLongestShown` characters, cut with a note of how long it is. A quote and a backslash are left as they are.
std::string Shown(std::string_view text);

/// In double quotes, as a script writes a string: shown as `Shown` does, with a backslash before a quote or a
/// backslash inside. Every message quotes what it was given through this.
std::string Quoted(std::string_view text);

inline std::string Quoted(StringView text)
{
    return Quoted(ToUtf8(text));
}

/// The most characters of a quoted text that a message shows.
inline constexpr std::size_t kLongestShown = 200;

/// "a, b, c": the name of each entry of a table, for a message.
template <class Table, class Name>
std::string NamesIn(const Table& table, Name name)
{
    std::string names;
    for (const auto& entry : table)
        names += (names.empty() ? "" : ", ") + std::string(std::invoke(name, entry));
    return names;
}

} // namespace vexal::host
