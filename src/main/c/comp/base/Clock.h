#pragma once

#include <optional>

namespace alvo {

/// A reading of the wall clock in the local time zone. Month and day count from 1.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// The only source of the current date and time. Durations use `std::chrono::steady_clock` instead.
LocalTime localNow();

/// While one of these lives, `localNow` answers its time.
class FixedClock {
public:
    explicit FixedClock(const LocalTime& time);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    std::optional<LocalTime> previous_;
};

}  // namespace alvo
