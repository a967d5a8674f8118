/*
 * Takes one reading of the clock and formats it three ways, so the local date, local time and UTC
 * text describe the same instant.
 */
#include "framework/commands/date_stamp.h"

#include "platform/system/services.h"

namespace vexal {

HRESULT MakeDateStamp(BSTR* date, BSTR* time, BSTR* gmt)
{
    if (!date || !time || !gmt)
        return E_POINTER;

    const auto now = Services().now();
    const auto offset = Services().utcOffset(now);
    if (!offset)
        return E_FAIL;
    const auto local = now + *offset;

    const UserLocale& locale = GetUserLocale();
    String universal = FormatDateTime(now, As24HourPattern(locale.timePattern)) + u" GMT";
    // With an offset of +2 hours, 23:30 UTC on the 4th is 01:30 on the 5th locally, so the UTC
    // text starts with the 4th.
    if (std::chrono::floor<std::chrono::days>(now) != std::chrono::floor<std::chrono::days>(local))
        universal = FormatDateTime(now, locale.shortDatePattern) + u"  " + universal;

    RETURN_IF_FAILED(ReturnText(FormatDateTime(local, locale.shortDatePattern), date));
    RETURN_IF_FAILED(ReturnText(FormatDateTime(local, locale.timePattern), time));
    return ReturnText(universal, gmt);
}

} // namespace vexal
