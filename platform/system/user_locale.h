#pragma once

#include "platform/com/strings.h"

#include <chrono>
#include <map>

namespace vexal {

using LCID = std::uint32_t;

/// How the reviewer writes numbers, dates and times.
struct UserLocale
{
    LCID id = 0x0409;
    String decimalSeparator = u".";
    /// Patterns as `FormatDateTime` takes them.
    String shortDatePattern = u"M/d/yyyy";
    String timePattern = u"h:mm:ss tt";
};

/// The abbreviations of a locale's language and country, such as "ENU" and "USA".
struct LocaleNames
{
    String language;
    String country;
};

/// The locales that a system supports unless its host says otherwise. A bare language stands for its main country.
std::map<LCID, LocaleNames> StandardLocales();

/// Fills in d, M, yy, yyyy, h (12 hours), H (24 hours), m, s and tt (AM or PM); a doubled letter gives two digits.
/// `time` is what the calendar and the clock on the wall show. Every other character is copied.
String FormatDateTime(std::chrono::sys_seconds time, StringView pattern);

/// A time pattern changed to 24 hours without AM or PM.
String As24HourPattern(StringView pattern);

} // namespace vexal
