#pragma once

#include "platform/com/strings.h"

#include <algorithm>
#include <unordered_map>

namespace vexal {

constexpr char16_t FoldLetter(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

/// Whether two names are the same but for the case of A to Z.
constexpr bool EqualsIgnoringCase(StringView a, StringView b)
{
    return a == b || std::ranges::equal(a, b, {}, FoldLetter, FoldLetter);
}

struct CaselessHash
{
    using is_transparent = void;

    std::size_t operator()(StringView name) const
    {
        std::size_t hash = 0;
        for (const char16_t c : name)
            hash = hash * 31 + FoldLetter(c);
        return hash;
    }
};

struct CaselessEqual
{
    using is_transparent = void;

    bool operator()(StringView a, StringView b) const { return EqualsIgnoringCase(a, b); }
};

/// A map whose names ignore case. `find` takes a `StringView` and allocates nothing.
template <class Value>
using CaselessMap = std::unordered_map<String, Value, CaselessHash, CaselessEqual>;

} // namespace vexal
