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
    frameTime_ = std::clamp(rawFrameTime, 0.0f, kMaxFrameTime);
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
    if (currentRuntime() == this) {
        currentRuntime() = previous_;
    }
}

Runtime* Runtime::current() {
    return currentRuntime();
}

} // namespace turf
