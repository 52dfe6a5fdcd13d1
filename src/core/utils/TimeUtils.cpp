/*
 * Converts between epoch milliseconds and UTC calendar dates; the local time zone matters only in
 * GetUTCOffsetHours. The current time enters through GetEpochTimeMills, and both date texts are
 * built from GetDateTimeFromEpochTime.
 */
#include "core/utils/TimeUtils.h"

#include "platform/scene/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace core {
namespace {

int64_t DaysFromCivil(int y, int m, int d) {
    using namespace std::chrono;
    // Counts days from 1970-01-01, so 2 January 1970 gives 1 and earlier dates are negative. The
    // month must be 1 to 12; a day past the month's end runs on, so 31 April counts as 1 May.
    return sys_days(year(y) / month(unsigned(m)) / day(unsigned(d))).time_since_epoch().count();
}

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

int64_t TimeUtils::GetEpochTimeMills() { return eng::Clock::Current().EpochMs(); }

int64_t TimeUtils::GetEpochTimeSeconds() { return GetEpochTimeMills() / 1000; }

int32_t TimeUtils::GetUTCOffsetHours() {
    std::time_t now = std::time_t(GetEpochTimeSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time, so the result can
    // change within a year.
    return int32_t(local.tm_gmtoff / 3600);
}

int64_t TimeUtils::GetTimeMills(int year, int month, int day) {
    int64_t ms = DaysFromCivil(year, month, day) * MS_IN_DAYS + SECOND;
    return ms > 0 ? ms : 0;
}

DateTime TimeUtils::GetDateTimeFromEpochTime(int64_t milliseconds) {
    using namespace std::chrono;
    // Rounds down for instants before 1970, so that `rest` is never negative: -1 gives day -1 and
    // rest 86399999, which is 23:59:59.999 on 31 December 1969. Plain division would give day 0
    // and a rest of -1.
    int64_t days = milliseconds >= 0 ? milliseconds / MS_IN_DAYS : -((-milliseconds + MS_IN_DAYS - 1) / MS_IN_DAYS);
    int64_t rest = milliseconds - days * MS_IN_DAYS;
    year_month_day ymd{sys_days(std::chrono::days(days))};
    DateTime dt;
    dt.year = int(ymd.year());
    dt.month = int(unsigned(ymd.month()));
    dt.day = int(unsigned(ymd.day()));
    dt.hour = int(rest / HOUR);
    dt.minute = int(rest % HOUR / MINUTE);
    dt.second = int(rest % MINUTE / SECOND);
    dt.millisecond = double(rest % SECOND);
    return dt;
}

std::string TimeUtils::GetDateStringFromEpochTime(int64_t milliseconds) {
    DateTime dt = GetDateTimeFromEpochTime(milliseconds);
    return fmt::format("{} {} {:04d}", dt.day, kMonths[dt.month - 1], dt.year);
}

std::string TimeUtils::GetDateStringAsNumberFormatFromEpochTime(int64_t milliseconds) {
    DateTime dt = GetDateTimeFromEpochTime(milliseconds);
    std::string year = fmt::format("{:04d}", dt.year);
    return fmt::format("{}.{:02d}.{}", dt.day, dt.month, year.substr(2, 2));
}

int TimeUtils::GetDayOfTheWeek(int offset) {
    int64_t days = GetEpochTimeMills() / MS_IN_DAYS;
    // Adding 4 makes day 0 a Thursday with Sunday as 0, so day 3 gives 0, a Sunday. The extra 7
    // keeps the sum positive for days before 1970.
    int today = int((days % 7 + 7 + 4) % 7);  // 1970-01-01 was a Thursday
    int day = today + offset;
    // One correction is enough for offsets of -6 to 6: Saturday plus 6 is 12, which becomes 5.
    if (day >= 7) day -= 7;
    if (day < 0) day += 7;
    return day;
}

int64_t TimeUtils::ConvertDateTimeToEpochTime(const DateTime& dt) {
    // Summed as a double so that the fraction of `millisecond` takes part in the rounding: 0.5
    // gives 0 and 1.5 gives 2.
    double ms = double(DaysFromCivil(dt.year, dt.month, dt.day)) * double(MS_IN_DAYS) + dt.hour * double(HOUR) +
                dt.minute * double(MINUTE) + dt.second * double(SECOND) + dt.millisecond;
    return int64_t(std::nearbyint(ms));  // the default rounding mode rounds halves to even
}

double TimeUtils::MillisecondsToSeconds(int64_t milliseconds) {
    return milliseconds == 0 ? 0.0 : double(milliseconds) / 1000.0;
}

}  // namespace core
