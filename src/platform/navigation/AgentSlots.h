#pragma once
// Generational bookkeeping for the crowd's agent places: which agent holds each place
// and in which generation, so that a handle to a place given up reads as empty.

#include <vector>

#include "platform/navigation/NavAgentHandle.h"

namespace turf {

class NavMeshAgent;

class AgentSlots {
public:
    // Records that `owner` now holds place `index` (as the crowd reported it).
    NavAgentHandle acquire(int index, NavMeshAgent& owner);
    // Gives the place up. A stale or empty handle changes nothing.
    void release(NavAgentHandle handle);
    // The holder of the place, or null when the handle is stale or empty.
    NavMeshAgent* owner(NavAgentHandle handle) const;
    bool isCurrent(NavAgentHandle handle) const { return owner(handle) != nullptr; }
    // Every handle handed out so far goes stale (the crowd was rebuilt).
    void releaseAll();
    // Places held now.
    int held() const { return held_; }

private:
    struct Slot {
        std::uint32_t generation = 0;
        NavMeshAgent* owner = nullptr;
    };
    std::vector<Slot> slots_;
    int held_ = 0;
};

} // namespace turf
