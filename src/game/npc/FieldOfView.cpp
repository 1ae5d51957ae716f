/*
 * Tests whether one collider from the target mask is in sight: within the radius, inside the cone
 * and with no obstruction between. The first failed test clears _canSeeTarget, while _target keeps
 * the last object seen. Without a physics world both stay as they were.
 */
#include "game/npc/FieldOfView.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace turf {

void FieldOfView::FieldOfViewCheck() {
    PhysicsWorld* world = PhysicsWorld::find(scene());
    if (world == nullptr) {
        return;
    }
    const Vec3 origin = transform().position();
    // The first collider the query returns decides; there is no sorting by distance.
    Collider* first = world->firstOverlapSphere(origin, radius, targetMask);
    if (first == nullptr) {
        if (_canSeeTarget) {
            _canSeeTarget = false;
        }
        return;
    }
    Transform& candidate = first->transform();
    const Vec3 toCandidate = candidate.position() - origin;
    const Vec3 direction = math::normalizedOrZero(toCandidate);
    // The angle is measured from straight ahead, so half the opening counts: with angle at 90, a
    // target 44 degrees to the side passes and one 46 degrees away does not.
    if (!(math::unsignedAngle(direction, transform().forward()) < angle / 2)) {
        _canSeeTarget = false;
        return;
    }
    const float distance = glm::length(toCandidate);
    if (world->raycast(origin, direction, distance, obstructionMask)) {
        _canSeeTarget = false;
        return;
    }
    _target = &candidate;
    _canSeeTarget = true;
}

} // namespace turf
