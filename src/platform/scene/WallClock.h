#pragma once

#include <chrono>
#include <optional>

namespace turf {

// The date and time of day the game reads, in UTC (unlike Time, which counts game
// seconds). A run can be moved in time by an offset added to the system clock
// (--clock-offset), and tests can stop it at a chosen moment.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint nowUtc() const { return stoppedAt_ ? *stoppedAt_ : std::chrono::system_clock::now() + offset_; }

    void setOffset(std::chrono::seconds offset) { offset_ = offset; }
    // From now on nowUtc() reads `moment` until stopAt or resume is called again.
    void stopAt(TimePoint moment) { stoppedAt_ = moment; }
    void resume() { stoppedAt_.reset(); }

private:
    std::chrono::seconds offset_{0};
    std::optional<TimePoint> stoppedAt_;
};

} // namespace turf
