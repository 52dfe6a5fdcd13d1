#pragma once

#include <cstdint>
#include <string>

namespace core {

/// A calendar date and time of day, read as UTC.
struct DateTime {
    int year = 1970, month = 1, day = 1;  ///< month 1 to 12
    int hour = 0, minute = 0, second = 0;
    double millisecond = 0;  ///< may carry a fraction
};

/// Time in epoch milliseconds and seconds (UTC, signed 64-bit), date texts and conversions. The clock is the
/// platform's, so tests can set it.
class TimeUtils {
public:
    static constexpr int32_t SECOND = 1000;
    static constexpr int32_t MINUTE = 60000;
    static constexpr int32_t HOUR = 3600000;
    static constexpr int32_t DAY = 86400000;
    static constexpr int64_t MS_IN_DAYS = 86400000;

    static int64_t GetEpochTimeMills();
    static int64_t GetEpochTimeSeconds();
    /// Whole hours of local time minus UTC, cut toward zero (+5:30 gives 5).
    static int32_t GetUTCOffsetHours();
    /// That date at 00:00:01 UTC; 0 when the instant is not after the epoch.
    static int64_t GetTimeMills(int year, int month, int day);
    static DateTime GetDateTimeFromEpochTime(int64_t milliseconds);
    /// "5 March 2021".
    static std::string GetDateStringFromEpochTime(int64_t milliseconds);
    /// "5.03.21".
    static std::string GetDateStringAsNumberFormatFromEpochTime(int64_t milliseconds);
    /// Today's UTC weekday (Sunday 0) plus an offset of -6 to 6, wrapped into 0..6.
    static int GetDayOfTheWeek(int offset);
    /// Rounded to the nearest millisecond, halves to even.
    static int64_t ConvertDateTimeToEpochTime(const DateTime& dateTime);
    static double MillisecondsToSeconds(int64_t milliseconds);
};

}  // namespace core
