/*
 * Keeps a time of day as four separate parts and does its arithmetic in milliseconds since
 * midnight. toMillis joins the parts, moveBy adds a signed shift and reduces the sum to one day,
 * and splitMillis writes the parts back through references to the fields. moveBy returns the days
 * it carried, which the operators drop. Parsing and formatting work on the parts directly.
 */
#include "comp/util/SimpleTime.h"

#include <chrono>

#include "comp/base/Concat.h"
#include "comp/util/Conversions.h"
#include "comp/util/PatternTokens.h"
#include "comp/util/SimpleDate.h"
#include "comp/util/StringHelpers.h"

namespace alvo::util {

namespace {

constexpr std::int64_t kMillisPerSecond = 1000;
constexpr std::int32_t kNoon = 12;

std::int32_t zeroUnlessBelow(std::int32_t limit, std::int32_t value) {
    return value >= 0 && value < limit ? value : 0;
}

std::int32_t onTwelveHourClock(std::int32_t hours) {
    // Midnight is hour 12 and 13 becomes 1, while 12 itself stays.
    if (hours == 0) {
        return kNoon;
    }
    return hours > kNoon ? hours - kNoon : hours;
}

}  // namespace

void splitMillis(std::int64_t count, std::int32_t& hours, std::int32_t& minutes, std::int32_t& seconds,
                 std::int32_t& milliseconds) {
    // The range is checked in 64 bits, before the cast could cut anything off. A count of
    // 3,723,004 gives 1 hour, 2 minutes, 3 seconds and 4 milliseconds.
    const std::int32_t millis = count >= 0 && count < kMillisPerDay ? static_cast<std::int32_t>(count) : 0;
    hours = millis / 3'600'000;
    minutes = millis / 60'000 % 60;
    seconds = millis / 1000 % 60;
    milliseconds = millis % 1000;
}

void splitSeconds(std::int32_t count, std::int32_t& hours, std::int32_t& minutes, std::int32_t& seconds) {
    std::int32_t milliseconds = 0;
    // kMillisPerSecond has 64 bits, so a large count is multiplied without overflow before
    // splitMillis checks its range.
    splitMillis(count * kMillisPerSecond, hours, minutes, seconds, milliseconds);
}

std::int32_t SimpleTime::toSeconds(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    // 24:00:00 therefore counts as 00:00:00, and 23:60:10 as 23:00:10.
    return 3600 * zeroUnlessBelow(24, hours) + 60 * zeroUnlessBelow(60, minutes) +
           zeroUnlessBelow(60, seconds);
}

std::int32_t SimpleTime::toMillis(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                                  std::int32_t milliseconds) {
    // Milliseconds are added unchecked: 00:00:01 with 1500 of them gives 2500.
    return static_cast<std::int32_t>(toSeconds(hours, minutes, seconds) * kMillisPerSecond + milliseconds);
}

void SimpleTime::setFromSeconds(std::int32_t count) {
    splitSeconds(count, hours_, minutes_, seconds_);
    milliseconds_ = 0;
}

void SimpleTime::setFromMillis(std::int32_t count) {
    splitMillis(count, hours_, minutes_, seconds_, milliseconds_);
}

std::int32_t SimpleTime::add(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                             std::int32_t milliseconds) {
    return moveBy(toMillis(hours, minutes, seconds, milliseconds));
}

std::int32_t SimpleTime::subtract(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                                  std::int32_t milliseconds) {
    // Widened before the minus sign, since the lowest 32-bit value has no positive counterpart.
    return moveBy(-std::int64_t{toMillis(hours, minutes, seconds, milliseconds)});
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hours_, other.minutes_, other.seconds_, other.milliseconds_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hours_, other.minutes_, other.seconds_, other.milliseconds_);
    return *this;
}

void SimpleTime::parse(std::string_view text) {
    std::string rest(text);
    // For "2024-01-05 07:08:09" the two cuts give "09" and "08", and the last two characters of
    // the rest are the hours.
    const std::int32_t seconds = stringTo<int>(cutAfterLast(rest, timeSeparator.front()));
    const std::int32_t minutes = stringTo<int>(cutAfterLast(rest, timeSeparator.front()));
    *this = SimpleTime(stringTo<int>(right(rest, 2)), minutes, seconds, 0);
}

std::string SimpleTime::format(std::string_view text) const {
    using pattern::digits;
    const std::string hours = digits(hours_, 2);
    const std::string hoursOf12 = digits(onTwelveHourClock(hours_), 2);
    const std::string minutes = digits(minutes_, 2);
    const std::string seconds = digits(seconds_, 2);
    // Hours are not validated, so a negative value gives "pm", as does 24.
    const std::string half = hours_ >= 0 && hours_ < kNoon ? "am" : "pm";
    const pattern::Token tokens[] = {
        {"%H", hours},
        {"%I", hoursOf12},
        {"%M", minutes},
        {"%p", half},
        {"%r", concat(hoursOf12, timeSeparator, minutes, timeSeparator, seconds, ' ', half)},
        {"%R", concat(hours, timeSeparator, minutes)},
        {"%S", seconds},
        {"%T", concat(hours, timeSeparator, minutes, timeSeparator, seconds)},
        {"%X", digits(milliseconds_, 3)},
    };
    return pattern::expand(text, tokens);
}

std::int32_t SimpleTime::moveBy(std::int64_t millis) {
    const std::chrono::milliseconds total(toMillis() + millis);
    // Rounding down keeps the rest within one day. 00:00:01 minus 2 seconds is -1000 ms, which is
    // -1 day and a rest of 86,399,000 ms, or 23:59:59. Truncation would leave -1000, and
    // splitMillis would set each part to 0.
    const auto days = std::chrono::floor<std::chrono::days>(total);
    splitMillis((total - days).count(), hours_, minutes_, seconds_, milliseconds_);
    return static_cast<std::int32_t>(days.count());
}

}  // namespace alvo::util
