/*
 * Advances game and real time per frame, and tracks the current Runtime as a chain in which each
 * new one remembers its predecessor.
 */
#include "platform/scene/Runtime.h"

#include <algorithm>

namespace turf {

namespace {
Runtime*& currentRuntime() {
    static Runtime* r = nullptr;
    return r;
}
} // namespace

void Time::beginFrame(float rawFrameTime) {
    const float clamped = std::clamp(rawFrameTime, 0.0f, kMaxFrameTime);
    // Real time also advances while paused, but by the clamped amount.
    realTime_ += clamped;
    frameTime_ = paused_ ? 0.0f : clamped;
    time_ += frameTime_;
    ++frameCount_;
}

Runtime::Runtime(StoreView& store, AnalyticsService& analytics, ComponentRegistry& registry,
                 std::uint64_t seed)
    : random_(seed), store_(&store), analytics_(&analytics), registry_(&registry) {
    previous_ = currentRuntime();
    currentRuntime() = this;
}

Runtime::~Runtime() {
    // Destroyed newest first, runtimes hand the role back one by one.
    if (currentRuntime() == this) {
        currentRuntime() = previous_;
    }
}

Runtime* Runtime::current() {
    return currentRuntime();
}

} // namespace turf
