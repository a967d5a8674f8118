#pragma once

#include "platform/com/variant.h"
#include "platform/geometry/point.h"

#include <vector>

namespace vexal::host {

/// One line of a script, read from the left. Each reader throws when what it wants is not there.
class Words
{
public:
    explicit Words(std::string_view line) : rest_(line) {}

    /// A comment counts as the end.
    bool AtEnd();
    void ExpectEnd();
    bool NextIsText();

    /// Up to a blank, a bracket, an "=" or a comment.
    std::string_view Word();
    /// Takes the next word if it is `word`.
    bool Skip(std::string_view word);
    /// In double quotes, with JSON's escapes.
    String Text();
    std::string Path() { return ToUtf8(Text()); }
    double Number();
    Point Position();
    /// Decimal, or hexadecimal after "0x".
    std::int64_t Integer(std::int64_t least = INT32_MIN, std::int64_t most = INT32_MAX);
    /// "0x" and all eight hexadecimal digits, 0xRRGGBBAA.
    ULONG Colour();
    /// "on" or "off".
    bool Switch();

    /// A value whose form gives its VARIANT type.
    Variant Value();
    /// ID=VALUE up to the end of the line. A format property's name in place of an id gives its change text.
    std::vector<std::pair<ULONG, Variant>> Params();

private:
    bool SkipMark(char mark);
    void ExpectMark(char mark);

    std::string_view rest_;
};

} // namespace vexal::host
