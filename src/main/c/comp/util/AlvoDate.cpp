/*
 * Joins a date and a time of day into one point in time, with reading, formatting and arithmetic.
 * Each job is split between the bases SimpleDate and SimpleTime. Adding and subtracting handle the
 * time first, because its overflow in whole days has to go into the shift of the date. Differences
 * are worked out in milliseconds and then split up again.
 */
#include "comp/util/AlvoDate.h"

#include <algorithm>
#include <cstdio>

#include <boost/numeric/conversion/cast.hpp>

#include "comp/util/StringHelpers.h"

namespace alvo::util {

// Starts from a default LocalTime, so the clock is not read, and then overwrites both halves.
AlvoDate::AlvoDate(std::string_view text) : AlvoDate(LocalTime()) {
    parseDatumZeit(text);
}

void AlvoDate::parseDatumZeit(std::string_view text) {
    std::string date;
    std::string time;
    splitAtFirst(" ", text, date, time);
    SimpleDate::parse(date);
    // Midnight is parsed explicitly so that an object which is reused does not keep its former
    // time.
    SimpleTime::parse(time.empty() ? "00:00:00" : time);
}

bool AlvoDate::parseKompakt(const std::string& text, AlvoDate& date) {
    LocalTime time;
    // sscanf returns EOF only if the text ends before the first number; a mismatch returns 0 and
    // passes. The widths cut one run of digits into fields: "20240315" fills year, month and day
    // and leaves the time at its initial values.
    if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &time.year, &time.month, &time.day, &time.hour,
                    &time.minute, &time.second) == EOF) {
        return false;
    }
    date = AlvoDate(time);
    return true;
}

std::string AlvoDate::format(std::string_view pattern) const {
    // %c has to be expanded first, as the tokens it turns into are then resolved by the two bases.
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", "%T %F")));
}

std::string AlvoDate::toString() const {
    return format("%c");
}

AlvoDate& AlvoDate::operator+=(std::int32_t days) {
    addDays(days);
    return *this;
}

AlvoDate& AlvoDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

void AlvoDate::add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
                   std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds) {
    // Adding 2 hours to 23:00 carries one day, which is added to the day number of the given date.
    const std::int32_t carry = SimpleTime::add(hours, minutes, seconds, milliseconds);
    SimpleDate::moveBy(carry + util::toTagesnummer(year, month, day));
}

void AlvoDate::subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
                        std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds) {
    const std::int32_t carry = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
    // The borrow is added as it stands, so it has to arrive as zero or a negative number.
    SimpleDate::moveBy(carry - util::toTagesnummer(year, month, day));
}

DateTimeDifference AlvoDate::difference(const AlvoDate& other) const {
    // Unsigned, so that even the widest distance fits.
    const std::uint64_t distance = static_cast<std::uint64_t>(std::max(toMillis(), other.toMillis())) -
                                   static_cast<std::uint64_t>(std::min(toMillis(), other.toMillis()));
    // 90,000,000 ms are 1 day and a remainder of 3,600,000 ms, which splitMillis turns into 1
    // hour. The sign is kept apart in `positive`.
    DateTimeDifference result{.positive = *this >= other,
                              .days = boost::numeric_cast<std::int32_t>(distance / kMillisPerDay)};
    splitMillis(distance % kMillisPerDay, result.hours, result.minutes, result.seconds, result.milliseconds);
    return result;
}

}  // namespace alvo::util
