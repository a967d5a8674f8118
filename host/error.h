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

/// In double quotes, as a script writes a string: a quote or a backslash inside gets a backslash.
inline std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return quoted + '"';
}

inline std::string Quoted(StringView text)
{
    return Quoted(ToUtf8(text));
}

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
