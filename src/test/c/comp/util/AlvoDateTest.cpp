/*
 * Checks dates, times of day and their combination, including formatting, parsing, carries and
 * differences, and then the clock functions beneath them. SimpleDate and SimpleTime are tested
 * alone first, since AlvoDate moves a carry from the time into the date. Tests that need the
 * current moment install a FixedClock with kMoment, which makes the expected texts constant.
 * Several cases record lenient results for odd input, which callers may see instead of an
 * exception.
 */
#include "comp/util/AlvoDate.h"

#include <chrono>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/util/SystemTime.h"

namespace alvo::util {
namespace {

constexpr LocalTime kMoment{2015, 3, 5, 9, 7, 3, 45};

// The walk covers 1700, 1800, 1900 and 2100, which are not leap years, and 1600 and 2000, which
// are. ASSERT stops at the first wrong day; otherwise one slip could fail for each of some 183,000
// days.
TEST(SimpleDate, CountsDaysLikeTheStandardCalendar) {
    using namespace std::chrono;
    SimpleDate date(1600, 1, 1);
    // This equals 1599 * 365 days plus 387 leap days plus 1, so 1 January of year 1 would be day
    // 1.
    std::int64_t tagesnummer = 584'023;
    for (sys_days today = year(1600) / 1 / 1; today < sys_days(year(2101) / 1 / 1); today += days(1)) {
        const year_month_day expected(today);
        ASSERT_EQ(year(date.getYear()) / date.getMonth() / date.getDay(), expected) << date.toString();
        ASSERT_EQ(date.toTagesnummer(), tagesnummer++);
        date.addDays(1);
    }
}

// A day too many runs into the next month, but month 99 only leads to the next January and not 99
// months on. There is nothing before year 1: six days off its first day leave the day at -5.
TEST(SimpleDate, TakesValuesOutOfRangeAsTheyCome) {
    EXPECT_EQ(SimpleDate(2015, 1, 32), SimpleDate(2015, 2, 1));
    EXPECT_EQ(SimpleDate(2015, 99, 1), SimpleDate(2016, 1, 1));
    EXPECT_EQ((SimpleDate(1, 1, 1) - 6).toString(), "-05.01.0001");
    EXPECT_FALSE(isLeapYear(0));
}

// The return value is the number of days to carry: 01:00 less two hours is 23:00 with -1, and one
// hour more is 00:00 with 1. The caller has to apply it to the date.
TEST(SimpleTime, GoesRoundTheClockAndTellsTheCarry) {
    SimpleTime time(1, 0, 0, 0);
    EXPECT_EQ(time.subtract(2, 0, 0, 0), -1);
    EXPECT_EQ(time.toString(), "23:00:00");
    EXPECT_EQ(time.add(1, 0, 0, 0), 1);
    EXPECT_EQ(time.toString(), "00:00:00");
    // Hour 24 and second 75 add nothing, while the minute and the 1500 milliseconds do: 60,000 +
    // 1,500.
    EXPECT_EQ(SimpleTime(24, 1, 75, 1500).toMillis(), 61'500);

    time.setFromSeconds(86'399);
    EXPECT_EQ(time.toString(), "23:59:59");
    time.setFromSeconds(86'400);
    EXPECT_EQ(time.toString(), "00:00:00");
}

TEST(SimpleTime, NoonIsPmAndMidnightIsAm) {
    for (const auto& [hours, text] : {std::pair(0, "12 am"), {11, "11 am"}, {12, "12 pm"}, {13, "01 pm"}}) {
        EXPECT_EQ(SimpleTime(hours, 30, 0, 0).format("%I %p"), text);
    }
}

TEST(AlvoDate, FormatsTheCurrentMomentByPatterns) {
    const FixedClock clock(kMoment);
    EXPECT_EQ(AlvoDate().format("%d.%m.%Y %H:%M:%S,%X"), "05.03.2015 09:07:03,045");
    // The patterns differ from strftime: %e is the month without a leading zero. A double percent
    // sign is no escape, so its first sign stays and %d after it is replaced; an unknown pattern
    // stays as written.
    EXPECT_EQ(AlvoDate().format("%e|%D|%C|%y|%r|%R|%%d|%q"), "3|05.03.15|20|15|09:07:03 am|09:07|%05|%q");
    EXPECT_EQ(AlvoDate().toString(), "09:07:03 05.03.2015");
}

// Day and month are not checked against the calendar, and a year of two digits stays as it is: 15
// becomes 0015.
TEST(AlvoDate, ReadsADateWithAnOptionalTime) {
    EXPECT_EQ(AlvoDate("24.12.2015").toString(), "00:00:00 24.12.2015");
    EXPECT_EQ(AlvoDate("32.13.15 5:6:7").toString(), "05:06:07 32.13.0015");
    EXPECT_EQ(AlvoDate("1.2.2015 T10:20:30").toString(), "10:20:30 01.02.2015");

    AlvoDate date(kMoment);
    for (const char* text : {"01.02", "01022015", "1.2.x"}) {
        EXPECT_THROW(date.parseDatumZeit(text), boost::bad_lexical_cast) << text;
    }
    // A date that cannot be read leaves the old value untouched.
    EXPECT_EQ(date, AlvoDate(kMoment));
    // The date is stored before the time is read. A bad time therefore throws with the new date
    // already in place and the old time kept.
    EXPECT_THROW(date.parseDatumZeit("1.2.2016 10:20"), boost::bad_lexical_cast);
    EXPECT_EQ(date.toString(), "09:07:03 01.02.2016");
}

// Missing parts become 0, so 2015 gives day 0 of month 0, and even abc is accepted as all zeros. A
// true result does not mean the date is valid; only the blank text is refused, and it leaves the
// date alone.
TEST(AlvoDate, ReadsAsMuchOfACompactTimestampAsThereIs) {
    const struct {
        const char* text;
        bool read;
        const char* result;
    } cases[] = {
        {"20150315143005", true, "14:30:05 15.03.2015 000"},
        {"2015", true, "00:00:00 00.00.2015 000"},
        {"abc", true, "00:00:00 00.00.0000 000"},
        {" ", false, "09:07:03 05.03.2015 045"},
    };
    for (const auto& [text, read, result] : cases) {
        AlvoDate date(kMoment);
        EXPECT_EQ(AlvoDate::parseKompakt(text, date), read) << text;
        EXPECT_EQ(date.format("%c %X"), result);
    }
}

TEST(AlvoDate, TheTimeCarriesIntoTheDate) {
    AlvoDate date("01.03.2016 01:00:00");
    // Two hours off 01:00 reach 23:00 on 29 February, as 2016 is a leap year, and the one day then
    // leads to the 28th. The first two arguments move nothing here.
    date.subtract(1, 1, 1, 2, 0, 0, 0);
    EXPECT_EQ(date.toString(), "23:00:00 28.02.2016");
    date.add(1, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(date.toString(), "00:00:00 29.02.2016");
    EXPECT_LT(date.minusTage(1), AlvoDate("28.02.2016 00:00:01"));
}

TEST(AlvoDate, ADifferenceIsASignAndADistance) {
    // The left date is the earlier one, so positive is false while the parts stay positive. From
    // 09:07:03.045 to 10:09:07 the seconds borrow: 7.000 - 3.045 is 3 seconds and 955
    // milliseconds.
    const DateTimeDifference d = AlvoDate(kMoment).difference(AlvoDate("07.03.2015 10:09:07"));
    EXPECT_EQ(std::tuple(d.positive, d.days, d.hours, d.minutes, d.seconds, d.milliseconds),
              std::tuple(false, 2, 1, 2, 3, 955));
    // Nine million years are about 3.3 billion days, more than a 32-bit int can hold.
    EXPECT_THROW(AlvoDate("1.1.9000000").difference(AlvoDate(kMoment)), std::bad_cast);
}

TEST(SystemTime, SpeaksTheFormsOfTheCRuntime) {
    const FixedClock clock(kMoment);
    const std::tm local = currentLocalTime();
    char text[32];
    // The weekday and the day of the year must be filled in too, since strftime only prints them:
    // 31 + 28 + 5 is 64.
    EXPECT_EQ(std::string(text, std::strftime(text, sizeof text, "%a %F %T %j", &local)),
              "Thu 2015-03-05 09:07:03 064");

    // A file time counts steps of 100 nanoseconds from 1601. This one lies 12,345,678 steps after
    // the start of 1970, that is 1.2345678 seconds, and the last digit is cut off.
    const std::int64_t fileTime = 116'444'736'012'345'678;
    TimeValue time;
    fileTimeToTimeval(&fileTime, &time);
    EXPECT_EQ(std::pair(time.seconds, time.microseconds), std::pair(1L, 234'567));
    // This reads the real clock even while the fixed one is installed, hence the wide tolerance.
    util::gettimeofday(&time, nullptr);
    EXPECT_NEAR(static_cast<double>(time.seconds), static_cast<double>(std::time(nullptr)), 60);
}

}  // namespace
}  // namespace alvo::util
