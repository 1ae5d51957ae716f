/*
 * Forwards an agent's requests to the navigation world it is attached to; enabling attaches it,
 * disabling or destroying detaches it, and without a world requests return false or do nothing
 * more than move the object.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Transform.h"

namespace turf {

bool NavMeshAgent::setDestination(const Vec3& target) {
    return world_ != nullptr && world_->requestDestination(*this, target);
}

bool NavMeshAgent::isOnNavMesh() const {
    // Comparing with this also rules out a place now held by another agent.
    return world_ != nullptr && world_->agentAt(agent_) == this;
}

void NavMeshAgent::resetPath() {
    if (world_ != nullptr) {
        world_->resetPath(*this);
    }
}

bool NavMeshAgent::warp(const Vec3& position) {
    if (world_ == nullptr) {
        // Without a world there is no mesh to snap to, so the position is taken exactly as given.
        transform().setPosition(position);
        return false;
    }
    return world_->warp(*this, position);
}

void NavMeshAgent::onEnable() {
    if (world_ == nullptr) {
        if (NavigationWorld* world = NavigationWorld::find(scene())) {
            world->attach(*this);
        }
    }
}

void NavMeshAgent::onDisable() {
    if (world_ != nullptr) {
        world_->detach(*this);
    }
    velocity_ = Vec3(0.0f);
}

void NavMeshAgent::onDestroy() {
    onDisable();
}

} // namespace turf
