/*
 * Checks time conversion, calendar texts, weekdays and version strings. The clock tests set the
 * fixture's clock first, so that "now" is a known instant; the version tests need no engine.
 */
#include "core/utils/Application.h"
#include "core/utils/TimeUtils.h"
#include "support/EngineFixture.h"

using core::Application;
using core::TimeUtils;

class TimeUtilsTest : public test::EngineFixture {};

TEST_F(TimeUtilsTest, EpochSecondsCutTheFraction) {
    m_clock.SetEpochMs(1'700'000'001'999);
    EXPECT_EQ(TimeUtils::GetEpochTimeMills(), 1'700'000'001'999);
    EXPECT_EQ(TimeUtils::GetEpochTimeSeconds(), 1'700'000'001);
}

TEST_F(TimeUtilsTest, DatesAndTexts) {
    // A date stands for one second past its midnight, hence 1000 and not 0. The day before the
    // epoch gives 0 and not a negative time.
    EXPECT_EQ(TimeUtils::GetTimeMills(1970, 1, 1), 1000);
    EXPECT_EQ(TimeUtils::GetTimeMills(1969, 12, 31), 0);
    EXPECT_EQ(TimeUtils::GetTimeMills(2021, 3, 5), 1614902401000);
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(0), "1.01.70");
    EXPECT_EQ(TimeUtils::GetDateStringFromEpochTime(1614902401000), "5 March 2021");
    // 3723004 ms are 1 h 2 min 3.004 s; added to 00:00:01 they give 01:02:04.004.
    core::DateTime dt = TimeUtils::GetDateTimeFromEpochTime(1614902401000 + 3723004);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(dt), 1614902401000 + 3723004);
    EXPECT_EQ(dt.hour, 1);
    EXPECT_EQ(dt.minute, 2);
    dt.millisecond = 0.5;
    dt.second = 0;
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(dt) % 1000, 0);  // half a millisecond rounds to even
    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(1500), 1.5);
}

TEST_F(TimeUtilsTest, DayOfTheWeekWrapsOnce) {
    struct Case {
        int64_t epochMs;  // noon UTC
        int offset, day;
    };
    // Sunday counts as 0, so one day back is 6, and Saturday plus one comes round to 0.
    const int64_t sunday = 1614513600000;  // 2021-02-28
    for (auto [epochMs, offset, day] :
         {Case{sunday, 0, 0}, {sunday, -1, 6}, {sunday + 6 * TimeUtils::MS_IN_DAYS, 1, 0}, {sunday, 6, 6}}) {
        m_clock.SetEpochMs(epochMs);
        EXPECT_EQ(TimeUtils::GetDayOfTheWeek(offset), day) << epochMs << " " << offset;
    }
}

TEST(ApplicationVersion, DepthAndOrder) {
    EXPECT_EQ(Application::GetApplicationVersion(), "1.4.1.1483");
    // Depth beyond the four parts is filled with zeros, and depth 0 still gives the first part.
    EXPECT_EQ(Application::GetApplicationVersion(6), "1.4.1.1483.0.0");
    EXPECT_EQ(Application::GetApplicationVersion(2), "1.4");
    EXPECT_EQ(Application::GetApplicationVersion(0), "1");
    // Parts compare as numbers: 4 is below 10, though as text "1.10.0" would sort first.
    EXPECT_TRUE(Application::PrecedesVersion("1.4.1", "1.10.0"));
    EXPECT_FALSE(Application::PrecedesVersion("1.10.0", "1.4.1"));
    EXPECT_FALSE(Application::PrecedesVersion("1.4.1.1483", "1.4.1.1483"));
}
