/*
 * Answers the local wall-clock time, unless a fixed time stored in one variable for the whole
 * process takes its place.
 */
#include "comp/base/Clock.h"

#include <chrono>
#include <utility>

#include "comp/base/Posix.h"

namespace alvo {
namespace {

constinit std::optional<LocalTime> fixedTime;

}  // namespace

LocalTime localNow() {
    if (fixedTime) {
        return *fixedTime;
    }
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Rounding down, not toward zero, keeps the millisecond part within 0 to 999: 0.25 s before
    // the epoch gives second -1 and 750 ms.
    const auto wholeSeconds = floor<seconds>(now);
    const std::tm local = posix::toLocalTime(system_clock::to_time_t(wholeSeconds));
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(floor<milliseconds>(now - wholeSeconds).count())};
}

// Keeps the outer override for the destructor, so nested objects must go in reverse order.
FixedClock::FixedClock(const LocalTime& time) : previous_(std::exchange(fixedTime, time)) {}

FixedClock::~FixedClock() {
    fixedTime = previous_;
}

}  // namespace alvo
