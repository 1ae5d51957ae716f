#pragma once

#include <cstddef>
#include <vector>

namespace turf {

// Wall-clock seconds spent in each frame: the latest kWindow of them, and a summary of
// every frame since the start. Its memory does not grow with the length of the run.
class FrameTimes {
public:
    static constexpr std::size_t kWindow = 4096;

    FrameTimes() { latest_.reserve(kWindow); }

    void add(double seconds);
    // Frames timed since the start.
    long long count() const { return count_; }
    double totalSeconds() const { return total_; }
    double worstSeconds() const { return worst_; }
    // The latest frames' times, oldest first (at most kWindow).
    std::vector<double> latest() const;

private:
    std::vector<double> latest_; // a ring once full; next_ is its oldest entry
    std::size_t next_ = 0;
    long long count_ = 0;
    double total_ = 0;
    double worst_ = 0;
};

} // namespace turf
