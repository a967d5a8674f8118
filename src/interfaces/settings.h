#pragma once

#include "platform/com/strings.h"

/// Where in the registry the library looks for its settings.
namespace vexal::settings {

/// Below the machine's root or, when it is missing there, the user's. Read once, when the library loads.
inline constexpr StringView kSettingsKey = u"SOFTWARE\\Quenzel\\Corvane\\Settings";
/// A string such as "en-US".
inline constexpr StringView kLocale = u"Locale";

/// Below the user's root; a system older than version 6 has it without the first two steps. Read on every draw.
inline constexpr StringView kUserInterfaceKey =
    u"Software\\AppDataLow\\Software\\Quenzel\\Corvane\\Preferences\\User Interface";
/// DWORDs.
inline constexpr StringView kShowStatusHighlights = u"Show Markup Status Highlights";
inline constexpr StringView kDimensionDecimalDigits = u"2D Dim Decimal Digits";

} // namespace vexal::settings
