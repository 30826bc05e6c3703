#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "comp/base/Clock.h"
#include "comp/util/SimpleDate.h"
#include "comp/util/SimpleTime.h"

namespace alvo::util {

struct DateTimeDifference {
    /// The first operand is not the earlier one. The other fields are never negative.
    bool positive = true;
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t seconds = 0;
    std::int32_t minutes = 0;
    std::int32_t milliseconds = 0;
};

/// A date with a time of day, in local time.
class AlvoDate : public SimpleDate, public SimpleTime {
public:
    /// Now.
    AlvoDate() : AlvoDate(localNow()) {}
    explicit AlvoDate(const LocalTime& time) : SimpleDate(time), SimpleTime(time) {}

    /// See `parseDatumZeit`.
    explicit AlvoDate(std::string_view text);

    void now() { *this = AlvoDate(); }

    /// Reads "dd.mm.yyyy hh:mm:ss"; without a time it is midnight. Throws `boost::bad_lexical_cast`, and the
    /// date is already set when the time is at fault.
    void parseDatumZeit(std::string_view text);

    /// Reads as much of YYYYMMDDhhmmss as the text supplies and takes the rest for 0, so "abc" succeeds. Only
    /// a blank text gives false and leaves `date` alone.
    static bool parseKompakt(const std::string& text, AlvoDate& date);

    /// Knows the tokens of both bases, and %c for `toString`.
    std::string format(std::string_view pattern) const;

    /// "hh:mm:ss dd.mm.yyyy".
    std::string toString() const;

    std::int64_t toMillis() const { return SimpleDate::toMillis() + SimpleTime::toMillis(); }
    bool operator==(const AlvoDate& other) const { return toMillis() == other.toMillis(); }
    std::strong_ordering operator<=>(const AlvoDate& other) const { return toMillis() <=> other.toMillis(); }

    AlvoDate& operator+=(std::int32_t days);
    AlvoDate& operator-=(std::int32_t days);
    AlvoDate plusTage(std::int32_t days) const { return AlvoDate(*this) += days; }
    AlvoDate minusTage(std::int32_t days) const { return AlvoDate(*this) -= days; }

    // As in `SimpleDate`, year, month and day are a date and not a duration: no day at all is (1, 1, 0).
    void add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
             std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hours,
                  std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);

    /// Throws `boost::numeric::positive_overflow` when the days do not fit.
    DateTimeDifference difference(const AlvoDate& other) const;
};

}  // namespace alvo::util
