#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "comp/base/Clock.h"

namespace alvo::util {

inline constexpr std::string_view timeSeparator = ":";

// A count that does not lie within one day gives 0 for every part.
void splitMillis(std::int64_t count, std::int32_t& hours, std::int32_t& minutes, std::int32_t& seconds,
                 std::int32_t& milliseconds);
void splitSeconds(std::int32_t count, std::int32_t& hours, std::int32_t& minutes, std::int32_t& seconds);

/// A time of day that is never validated. In sums and comparisons, hours, minutes and seconds out of their
/// range count as 0, while milliseconds count as they are.
class SimpleTime {
public:
    /// Now.
    SimpleTime() : SimpleTime(localNow()) {}
    explicit SimpleTime(const LocalTime& time)
        : SimpleTime(time.hour, time.minute, time.second, time.millisecond) {}
    SimpleTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds)
        : hours_(hours), minutes_(minutes), seconds_(seconds), milliseconds_(milliseconds) {}
    virtual ~SimpleTime() = default;

    std::int32_t getHours() const { return hours_; }
    std::int32_t getMinutes() const { return minutes_; }
    std::int32_t getSeconds() const { return seconds_; }
    std::int32_t getMilliseconds() const { return milliseconds_; }
    void setHours(std::int32_t hours) { hours_ = hours; }
    void setMinutes(std::int32_t minutes) { minutes_ = minutes; }
    void setSeconds(std::int32_t seconds) { seconds_ = seconds; }
    void setMilliseconds(std::int32_t milliseconds) { milliseconds_ = milliseconds; }
    void setNow() { *this = SimpleTime(); }

    static std::int32_t toSeconds(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
    static std::int32_t toMillis(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                                 std::int32_t milliseconds);
    std::int32_t toSeconds() const { return toSeconds(hours_, minutes_, seconds_); }
    std::int32_t toMillis() const { return toMillis(hours_, minutes_, seconds_, milliseconds_); }
    void setFromSeconds(std::int32_t count);
    void setFromMillis(std::int32_t count);

    // Both go round the clock and return the days carried: 01:00 minus 02:00 is 23:00 and -1.
    std::int32_t add(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                     std::int32_t milliseconds);
    std::int32_t subtract(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                          std::int32_t milliseconds);

    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    bool operator==(const SimpleTime& other) const { return toMillis() == other.toMillis(); }
    std::strong_ordering operator<=>(const SimpleTime& other) const {
        return toMillis() <=> other.toMillis();
    }

    /// Reads hh:mm:ss from the right, so anything may stand before two-digit hours. Throws
    /// `boost::bad_lexical_cast`, and changes nothing, when a part is no number.
    void parse(std::string_view text);

    /// Knows %H, %M, %S, %X (milliseconds), %R (hh:mm), %T (hh:mm:ss) and, on the 12-hour clock, %I, %p ("am"
    /// or "pm") and %r (hh:mm:ss am). Everything else stays.
    std::string format(std::string_view pattern) const;
    std::string toString() const { return format("%T"); }

private:
    std::int32_t moveBy(std::int64_t millis);

    std::int32_t hours_;
    std::int32_t minutes_;
    std::int32_t seconds_;
    std::int32_t milliseconds_;
};

}  // namespace alvo::util
