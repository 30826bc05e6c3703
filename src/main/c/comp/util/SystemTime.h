#pragma once

#include <cstdint>
#include <ctime>

/// The clock in the forms of the C runtime.
namespace alvo::util {

/// Since the start of 1970, in UTC.
struct TimeValue {
    std::int64_t seconds = 0;
    std::int32_t microseconds = 0;
};

struct TimeZone {
    /// Of standard time: -60 in Germany.
    std::int32_t minutesWest = 0;
    /// Whether the zone has daylight-saving time at all.
    bool daylight = false;
};

/// `localNow`, broken down. Whether daylight-saving time is in force is left unknown.
std::tm currentLocalTime();

/// Of a reading of its own, so it need not belong to the second that `currentLocalTime` gave.
std::int32_t currentMilliseconds();

/// Reads the system's clock, which a `FixedClock` does not replace. Either pointer may be null. Returns 0.
int gettimeofday(TimeValue* time, TimeZone* zone);

/// `fileTime` counts 100 ns since the start of 1601. Does nothing when a pointer is null. Returns 0.
int fileTimeToTimeval(const std::int64_t* fileTime, TimeValue* time);

}  // namespace alvo::util
