#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexal {

/// Text is UTF-16 everywhere inside the library, as it is on its interfaces.
using String = std::u16string;
using StringView = std::u16string_view;

/// Takes the first character off a text that is not empty. A surrogate without its partner gives U+FFFD.
char32_t TakeCodePoint(StringView& text);

/// A surrogate without its partner becomes U+FFFD.
std::string ToUtf8(StringView text);

/// A malformed sequence becomes U+FFFD.
String FromUtf8(std::string_view text);

/// Decimal digits, with a leading "-" for a negative number.
String ToString(std::int64_t number);

/// Dictionary order (alpha, Beta, Zeta): negative, zero or positive. Only identical texts compare equal.
int Collate(StringView a, StringView b);

/// `text` with A to Z in lower case, for names that are looked up without regard to case.
String FoldCase(StringView text);

} // namespace vexal
