#pragma once

#include "platform/system/user_locale.h"

#include <functional>
#include <memory>
#include <optional>

namespace vexal {

class FontService;

/// What the library asks of the machine and its user. A host or a test replaces any member by assigning to it, and
/// `Services() = {}` brings back the defaults.
struct SystemServices
{
    SystemServices();

    /// The time in UTC; by default the machine's.
    std::function<std::chrono::sys_seconds()> now;
    /// How far local time is ahead of UTC at a moment, or none when the zone is unknown; by default the machine's.
    std::function<std::optional<std::chrono::seconds>(std::chrono::sys_seconds)> utcOffset;
    /// By default returns at once: only a viewer that loads on a thread of its own has anything to wait for.
    std::function<void(std::chrono::milliseconds)> sleep;
    /// By default writes to standard error.
    std::function<void(StringView caption, StringView text)> showWarning;

    bool shiftDown = false;
    /// None while the clipboard holds no text.
    std::optional<String> clipboardText;
    /// Null leaves only the plain measures of `FontService` itself.
    std::shared_ptr<FontService> fonts;

    UserLocale userLocale;
    std::map<LCID, LocaleNames> supportedLocales = StandardLocales();
    /// Decides where in the registry the user's settings lie.
    int systemMajorVersion = 10;
};

/// The one set of services of the process, for the user-interface thread.
SystemServices& Services();

inline void Sleep(std::chrono::milliseconds duration)
{
    Services().sleep(duration);
}

inline bool IsShiftDown()
{
    return Services().shiftDown;
}

inline bool ClipboardHasText()
{
    return Services().clipboardText.has_value();
}

inline const UserLocale& GetUserLocale()
{
    return Services().userLocale;
}

} // namespace vexal
