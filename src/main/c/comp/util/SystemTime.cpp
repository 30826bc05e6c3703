#include "comp/util/SystemTime.h"

#include <chrono>

#include "comp/base/Clock.h"
#include "comp/base/Posix.h"
#include "comp/util/SimpleDate.h"

namespace alvo::util {

namespace {

constexpr std::int64_t kFileTimeOf1970 = 116'444'736'000'000'000;
constexpr std::int64_t kFileTimePerMicrosecond = 10;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;

TimeValue fromMicroseconds(std::int64_t count) {
    return {count / kMicrosPerSecond, static_cast<std::int32_t>(count % kMicrosPerSecond)};
}

}  // namespace

std::tm currentLocalTime() {
    const LocalTime now = localNow();
    const SimpleDate today(now);
    return {.tm_sec = now.second,
            .tm_min = now.minute,
            .tm_hour = now.hour,
            .tm_mday = now.day,
            .tm_mon = now.month - 1,
            .tm_year = now.year - 1900,
            .tm_wday = static_cast<int>(today.toTagesnummer() % 7),  // Day 1 was a Monday.
            .tm_yday = today.tagDesJahres() - 1,
            .tm_isdst = -1};
}

std::int32_t currentMilliseconds() {
    return localNow().millisecond;
}

int gettimeofday(TimeValue* time, TimeZone* zone) {
    using namespace std::chrono;
    if (time != nullptr) {
        *time = fromMicroseconds(floor<microseconds>(system_clock::now()).time_since_epoch().count());
    }
    if (zone != nullptr) {
        const posix::LocalZone local = posix::localZone();
        *zone = {static_cast<std::int32_t>(local.secondsWest / 60), local.hasDaylightSaving};
    }
    return 0;
}

int fileTimeToTimeval(const std::int64_t* fileTime, TimeValue* time) {
    if (fileTime != nullptr && time != nullptr) {
        *time = fromMicroseconds((*fileTime - kFileTimeOf1970) / kFileTimePerMicrosecond);
    }
    return 0;
}

}  // namespace alvo::util
