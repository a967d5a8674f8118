#pragma once

#include "platform/com/strings.h"

#include <optional>

namespace vexal {

/// A 128-bit identifier of a class or an interface, its digits in the order in which they are written.
struct GUID
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
};

using CLSID = GUID;
using IID = GUID;

/// Reads the form "{00C499D4-64A0-4BA3-902A-B2D92EAC81F6}", in either case.
constexpr std::optional<GUID> ParseGuid(StringView text)
{
    constexpr StringView kForm = u"{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (text.size() != kForm.size())
        return std::nullopt;

    GUID guid;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const char16_t c = text[i];
        if (kForm[i] != u'x') {
            if (c != kForm[i])
                return std::nullopt;
            continue;
        }
        const int lower = c | 0x20;
        const int digit = c >= u'0' && c <= u'9' ? c - u'0' : lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        guid = {guid.high << 4 | guid.low >> 60, guid.low << 4 | static_cast<std::uint64_t>(digit)};
    }
    return guid;
}

/// A GUID written in the source; a malformed one does not compile.
consteval GUID Guid(StringView text)
{
    return ParseGuid(text).value();
}

/// The form that `ParseGuid` reads, in upper case.
String ToString(const GUID& guid);

} // namespace vexal
