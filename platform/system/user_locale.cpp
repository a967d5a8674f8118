#include "platform/system/user_locale.h"

#include <algorithm>

namespace vexal {
namespace {

String Padded(std::int64_t number, std::size_t width)
{
    String digits = ToString(number);
    return digits.insert(0, width - std::min(width, digits.size()), u'0');
}

/// What one run of equal pattern characters stands for.
String FormatField(std::chrono::sys_seconds time, StringView run)
{
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    const std::size_t width = run.size();

    switch (run.front()) {
    case u'd': return Padded(static_cast<unsigned>(date.day()), width);
    case u'M': return Padded(static_cast<unsigned>(date.month()), width);
    case u'y': return Padded(static_cast<int>(date.year()) % (width <= 2 ? 100 : 10000), width);
    case u'h': return Padded(std::chrono::make12(clock.hours()).count(), width);
    case u'H': return Padded(clock.hours().count(), width);
    case u'm': return Padded(clock.minutes().count(), width);
    case u's': return Padded(clock.seconds().count(), width);
    case u't': return std::chrono::is_am(clock.hours()) ? u"AM" : u"PM";
    default: return String(run);
    }
}

} // namespace

std::map<LCID, LocaleNames> StandardLocales()
{
    std::map<LCID, LocaleNames> locales = {
        {0x0404, {u"CHT", u"TWN"}}, {0x0407, {u"DEU", u"DEU"}}, {0x0409, {u"ENU", u"USA"}}, {0x040A, {u"ESP", u"ESP"}},
        {0x040C, {u"FRA", u"FRA"}}, {0x0410, {u"ITA", u"ITA"}}, {0x0411, {u"JPN", u"JPN"}}, {0x0412, {u"KOR", u"KOR"}},
        {0x0804, {u"CHS", u"CHN"}}, {0x0807, {u"DES", u"CHE"}}, {0x0809, {u"ENG", u"GBR"}},
    };
    for (const LCID main : {0x0404U, 0x0407U, 0x0409U, 0x040AU, 0x040CU, 0x0410U, 0x0411U, 0x0412U})
        locales.emplace(main & 0x3FF, locales.at(main));
    return locales;
}

String FormatDateTime(std::chrono::sys_seconds time, StringView pattern)
{
    String text;
    while (!pattern.empty()) {
        const StringView run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += FormatField(time, run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

String As24HourPattern(StringView pattern)
{
    String changed(pattern);
    std::ranges::replace(changed, u'h', u'H');
    std::erase(changed, u't');
    changed.erase(changed.find_last_not_of(u' ') + 1);
    changed.erase(0, changed.find_first_not_of(u' '));
    return changed;
}

} // namespace vexal
