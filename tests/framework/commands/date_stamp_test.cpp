/*
 * Replaces the clock, the UTC offset and the user locale in the shared Services(), then checks the
 * three strings that MakeDateStamp fills. The fixture holds those strings. Its destructor resets
 * the services, so a fake set by one test does not reach the next.
 */
#include "framework/commands/date_stamp.h"
#include "platform/system/services.h"

#include <gtest/gtest.h>

namespace vexal {
namespace {

using namespace std::chrono_literals;

struct DateStamp : testing::Test
{
    ~DateStamp() override { Services() = {}; }

    Bstr date, time, gmt;
};

TEST_F(DateStamp, GivesLocalDateAndTimeAndUtcWithItsDateWhenThatDiffers)
{
    const UserLocale german{0x0407, u",", u"dd.MM.yy", u"HH:mm:ss"};
    const struct
    {
        // Local time is utc plus offset: 3h on March 1 at -5h is 22:00 on February 29. The GMT
        // text gets its own date when the two days differ, as here, and goes without one
        // otherwise.
        std::chrono::seconds utc, offset;
        UserLocale locale;
        const char* expected;
    } cases[] = {
        {17h + 5min + 9s, -5h, {}, "3/1/2024|12:05:09 PM|17:05:09 GMT"},
        {3h, -5h, {}, "2/29/2024|10:00:00 PM|3/1/2024  3:00:00 GMT"},
        {18h + 45min, 5h + 30min, {}, "3/2/2024|12:15:00 AM|3/1/2024  18:45:00 GMT"},
        {7h, 1h, german, "01.03.24|08:00:00|07:00:00 GMT"},
    };
    for (const auto& each : cases) {
        Services().now = [&] { return std::chrono::sys_days(2024y / 3 / 1) + each.utc; };
        Services().utcOffset = [&](auto) { return each.offset; };
        Services().userLocale = each.locale;

        ASSERT_EQ(MakeDateStamp(date.Out(), time.Out(), gmt.Out()), S_OK);
        EXPECT_EQ(ToUtf8(date.View()) + "|" + ToUtf8(time.View()) + "|" + ToUtf8(gmt.View()), each.expected);
    }
}

TEST_F(DateStamp, WritesNothingWhenItFails)
{
    // The missing third output must be noticed before the first is written.
    EXPECT_EQ(MakeDateStamp(date.Out(), time.Out(), nullptr), E_POINTER);
    EXPECT_EQ(date.View(), u"");

    Services().utcOffset = [](auto) { return std::nullopt; };
    EXPECT_EQ(MakeDateStamp(date.Out(), time.Out(), gmt.Out()), E_FAIL);
    EXPECT_EQ(date.View(), u"");
}

} // namespace
} // namespace vexal
