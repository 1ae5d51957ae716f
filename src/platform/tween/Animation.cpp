#include "platform/tween/Animation.h"

#include <algorithm>

namespace turf::detail {

bool Animation::isActive() const {
    if (!isRunning()) {
        return false;
    }
    if (!nested_) {
        return true;
    }
    const auto parent = parent_.lock();
    return parent != nullptr && parent->isActive();
}

bool Animation::linksAlive() const {
    const HandleTable& table = HandleTable::instance();
    return std::all_of(links_.begin(), links_.end(),
                       [&](HandleId id) { return table.resolve(id) != nullptr; });
}

void Animation::setLoops(int count, LoopType type) {
    // 0 plays once like 1; any negative count loops without end.
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
}

void Animation::finish() {
    finished_ = true;
    runOnComplete();
}

void Animation::runOnComplete() {
    // A callback may add callbacks or start tweens; run the ones present now.
    const std::vector<std::function<void()>> callbacks = onComplete_;
    for (const auto& callback : callbacks) {
        if (killed_) {
            return;
        }
        callback();
    }
}

} // namespace turf::detail
