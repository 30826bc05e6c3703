#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "comp/base/Clock.h"

namespace alvo::util {

inline constexpr std::string_view dateSeparator = ".";
inline constexpr std::int32_t kMillisPerDay = 86'400'000;

/// No year below 1 is one.
bool isLeapYear(std::int32_t year);

/// The days of the year before the month begins; all of them for a month above 12.
std::int32_t tageVorMonat(std::int32_t month, std::int32_t year);

/// Here 1 January is day 0.
std::int32_t monatAusTagDesJahres(std::int32_t dayOfYear, std::int32_t year);

/// The day in the proleptic Gregorian calendar; 1 January of the year 1 is day 1.
std::int64_t toTagesnummer(std::int32_t year, std::int32_t month, std::int32_t day);

/// A calendar date that is never validated: 32 January counts, and compares, as 1 February.
class SimpleDate {
public:
    /// Today.
    SimpleDate() : SimpleDate(localNow()) {}
    explicit SimpleDate(const LocalTime& time) : SimpleDate(time.year, time.month, time.day) {}
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
        : year_(year), month_(month), day_(day) {}
    virtual ~SimpleDate() = default;

    std::int32_t getYear() const { return year_; }
    std::int32_t getMonth() const { return month_; }
    std::int32_t getDay() const { return day_; }
    void setYear(std::int32_t year) { year_ = year; }
    void setMonth(std::int32_t month) { month_ = month; }
    void setDay(std::int32_t day) { day_ = day; }
    void setToday() { *this = SimpleDate(); }

    /// Here 1 January is day 1.
    std::int32_t tagDesJahres() const { return day_ + tageVorMonat(month_, year_); }
    std::int64_t toTagesnummer() const { return util::toTagesnummer(year_, month_, day_); }

    /// The day number in milliseconds; it wraps around beyond 292 million years.
    static std::int64_t toMillis(std::int32_t year, std::int32_t month, std::int32_t day);
    std::int64_t toMillis() const { return toMillis(year_, month_, day_); }

    /// A day number below 1 becomes that day of January of the year 1.
    void setFromMillis(std::int64_t millis);

    void addDays(std::int32_t days) { moveBy(days); }
    void subtractDays(std::int32_t days) { moveBy(-std::int64_t{days}); }
    SimpleDate& operator+=(std::int32_t days) { return moveBy(days); }
    SimpleDate& operator-=(std::int32_t days) { return moveBy(-std::int64_t{days}); }
    SimpleDate operator+(std::int32_t days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(std::int32_t days) const { return SimpleDate(*this) -= days; }

    // The operand is a date, not a duration: its day number is what is added. One day is (1, 1, 1).
    void add(std::int32_t year, std::int32_t month, std::int32_t day) { *this += {year, month, day}; }
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day) { *this -= {year, month, day}; }
    SimpleDate& operator+=(const SimpleDate& other) { return moveBy(other.toTagesnummer()); }
    SimpleDate& operator-=(const SimpleDate& other) { return moveBy(-other.toTagesnummer()); }
    SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
    SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

    bool operator==(const SimpleDate& other) const { return toTagesnummer() == other.toTagesnummer(); }
    std::strong_ordering operator<=>(const SimpleDate& other) const {
        return toTagesnummer() <=> other.toTagesnummer();
    }

    /// Reads dd.mm.yyyy. Throws `boost::bad_lexical_cast`, and changes nothing, when a part is no number.
    void parse(std::string_view text);

    /// Knows %d, %m, %y, %Y, %C (the century), %D (dd.mm.yy), %F (dd.mm.yyyy) and %e, which is the month
    /// without a leading zero. Everything else stays, and "%%" is no escape.
    std::string format(std::string_view pattern) const;
    std::string toString() const { return format("%F"); }

protected:
    SimpleDate& moveBy(std::int64_t days);

private:
    void setFromTagesnummer(std::int64_t tagesnummer);

    std::int32_t year_;
    std::int32_t month_;
    std::int32_t day_;
};

}  // namespace alvo::util
