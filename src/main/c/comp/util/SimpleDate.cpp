/*
 * Turns calendar dates into running day numbers and back. Arithmetic goes through that number:
 * moveBy computes it from year, month and day, adds the shift, and setFromTagesnummer splits the
 * sum into the three fields again. This also normalizes, so 32 January becomes 1 February even
 * when moved by 0 days. Parsing and formatting work on the fields directly.
 */
#include "comp/util/SimpleDate.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "comp/base/Concat.h"
#include "comp/util/Conversions.h"
#include "comp/util/PatternTokens.h"
#include "comp/util/StringHelpers.h"

namespace alvo::util {

namespace {

constexpr std::int32_t kMonths = 12;
// 400 years of 365 days are 146,000 days, and 97 of those years are leap years.
constexpr std::int64_t kDaysPer400Years = 146'097;

constexpr std::array<std::int32_t, kMonths> monthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::int32_t, kMonths> leapMonthLengths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::int64_t tageVorJahr(std::int64_t year) {
    const std::int64_t past = year - 1;
    return 365 * past + past / 4 - past / 100 + past / 400;
}

}  // namespace

bool isLeapYear(std::int32_t year) {
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t tageVorMonat(std::int32_t month, std::int32_t year) {
    const auto& lengths = isLeapYear(year) ? leapMonthLengths : monthLengths;
    // Clamping keeps the sum inside the table: month 13 adds up all twelve lengths, month 0 none.
    const std::int32_t pastMonths = std::clamp(month, 1, kMonths + 1) - 1;
    return std::accumulate(lengths.begin(), lengths.begin() + pastMonths, 0);
}

std::int32_t monatAusTagDesJahres(std::int32_t dayOfYear, std::int32_t year) {
    std::int32_t month = 1;
    // In a common year day 58 is still 28 February, while day 59 equals tageVorMonat(3) and is 1
    // March.
    while (month < kMonths && tageVorMonat(month + 1, year) <= dayOfYear) {
        ++month;
    }
    return month;
}

std::int64_t toTagesnummer(std::int32_t year, std::int32_t month, std::int32_t day) {
    // For 1 March 2024 this is 738,885 + 60 + 1 = 738,946.
    return tageVorJahr(year) + tageVorMonat(month, year) + day;
}

std::int64_t SimpleDate::toMillis(std::int32_t year, std::int32_t month, std::int32_t day) {
    // Multiplied as unsigned, because overflow of a signed product would be undefined behaviour.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(util::toTagesnummer(year, month, day)) *
                                     kMillisPerDay);
}

void SimpleDate::setFromMillis(std::int64_t millis) {
    setFromTagesnummer(millis / kMillisPerDay);
}

void SimpleDate::parse(std::string_view text) {
    // Each cutToken shortens rest, so day and month must be cut in this order to leave the year.
    std::string rest(text);
    const std::int32_t day = stringTo<int>(cutToken(rest, dateSeparator.front()));
    const std::int32_t month = stringTo<int>(cutToken(rest, dateSeparator.front()));
    *this = SimpleDate(stringTo<int>(rest), month, day);
}

std::string SimpleDate::format(std::string_view text) const {
    using pattern::digits;
    const std::string dayAndMonth = concat(digits(day_, 2), dateSeparator, digits(month_, 2), dateSeparator);
    const pattern::Token tokens[] = {
        {"%C", digits(year_ / 100, 2)},
        {"%d", digits(day_, 2)},
        {"%D", dayAndMonth + digits(year_ % 100, 2)},
        {"%e", digits(month_, 1)},
        {"%F", dayAndMonth + digits(year_, 4)},
        {"%m", digits(month_, 2)},
        {"%y", digits(year_ % 100, 2)},
        {"%Y", digits(year_, 4)},
    };
    return pattern::expand(text, tokens);
}

SimpleDate& SimpleDate::moveBy(std::int64_t days) {
    setFromTagesnummer(toTagesnummer() + days);
    return *this;
}

void SimpleDate::setFromTagesnummer(std::int64_t tagesnummer) {
    // The estimate is never too high, and at most two years too low.
    std::int64_t year = std::max<std::int64_t>(tagesnummer * 400 / kDaysPer400Years, 1);
    // Strictly less, because day 365 is still 31 December of the year 1; day 366 moves on to the
    // year 2.
    while (tageVorJahr(year + 1) < tagesnummer) {
        ++year;
    }
    const auto dayOfYear = static_cast<std::int32_t>(tagesnummer - tageVorJahr(year));
    year_ = static_cast<std::int32_t>(year);
    // dayOfYear counts from 1, but monatAusTagDesJahres counts from 0.
    month_ = monatAusTagDesJahres(std::max(dayOfYear, 1) - 1, year_);
    day_ = dayOfYear - tageVorMonat(month_, year_);
}

}  // namespace alvo::util
