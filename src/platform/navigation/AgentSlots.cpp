/*
 * Hands out generation-stamped handles to agent places and checks them: each change of a place
 * bumps its counter, so a handle reads as current only while the counter keeps the value it was
 * issued with.
 */
#include "platform/navigation/AgentSlots.h"

namespace turf {

NavAgentHandle AgentSlots::acquire(int index, NavMeshAgent& owner) {
    if (index < 0) {
        return {};
    }
    if (static_cast<std::size_t>(index) >= slots_.size()) {
        slots_.resize(static_cast<std::size_t>(index) + 1);
    }
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    ++slot.generation;
    // Must run before the owner is overwritten: taking a place that still has a holder stales the
    // old handle but adds nothing to the count.
    held_ += slot.owner == nullptr ? 1 : 0;
    slot.owner = &owner;
    return {index, slot.generation};
}

void AgentSlots::release(NavAgentHandle handle) {
    if (!isCurrent(handle)) {
        return;
    }
    Slot& slot = slots_[static_cast<std::size_t>(handle.index)];
    ++slot.generation;
    slot.owner = nullptr;
    --held_;
}

NavMeshAgent* AgentSlots::owner(NavAgentHandle handle) const {
    if (handle.index < 0 || static_cast<std::size_t>(handle.index) >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[static_cast<std::size_t>(handle.index)];
    return slot.generation == handle.generation ? slot.owner : nullptr;
}

void AgentSlots::releaseAll() {
    for (Slot& slot : slots_) {
        ++slot.generation;
        slot.owner = nullptr;
    }
    held_ = 0;
}

} // namespace turf
