/*
 * Drives an ally each frame from the parts collected in SetUp. Tick picks a target, sends the
 * agent towards it, lets KeepUpWith deal with an ally that has lost the player, and finally
 * attacks or cancels the attack. The order matters, since KeepUpWith uses the _isMove value that
 * Tick has just refreshed.
 */
#include "game/npc/AlliasMovement.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/Health.h"
#include "game/npc/FieldOfView.h"
#include "game/npc/FighterSteps.h"
#include "game/player/PlayerMovement.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

namespace {
// How far from the asked point an ally may be placed on the mesh.
constexpr float kStandingSearchRadius = 4.0f;
// Closer than this to the player an ally standing still is simply waiting by its side.
constexpr float kBesideThePlayer = 8.0f;
} // namespace

std::optional<Vec3> AlliasMovement::StandingPointNear(const Scene& scene, const Vec3& player,
                                                      const Vec3& point) {
    // A scene without a navigation world yields no point, so the caller leaves the ally where it
    // is.
    const NavigationWorld* navigation = NavigationWorld::find(scene);
    return navigation ? navigation->reachablePointNear(player, point, kStandingSearchRadius) : std::nullopt;
}

void AlliasMovement::SetUp() {
    _parts = findFighterParts(*this, movementSpeed, stoppingDistance);
}

void AlliasMovement::Tick() {
    Health* health = _parts.health.get();
    NavMeshAgent* agent = _parts.agent.get();
    FieldOfView* sight = _parts.sight.get();
    Bots_Attack* attack = _parts.attack.get();
    // A dead ally stops here, so _isMove and Target keep their last values.
    if (health == nullptr || agent == nullptr || sight == nullptr || attack == nullptr || health->IsDead()) {
        return;
    }
    // Compares squares to avoid a root: 1e-10 stands for a speed of 0.00001, so anything slower
    // counts as standing.
    _isMove = math::sqrMagnitude(agent->velocity()) >= 1e-10f;
    Transform* player = _playerMovement ? &_playerMovement->transform() : nullptr;
    // Chosen afresh every frame, so a target given through SetTarget lasts only until the next
    // Tick.
    Target = sight->CanSeeTarget() ? sight->Target() : player;

    Transform* target = Target.get();
    if (target != nullptr && agent->enabled()) {
        Vec3 destination = target->position();
        if (target == player) {
            destination += Vec3(offset);
        }
        agent->setDestination(destination);
    }
    if (target != nullptr && target == player) {
        KeepUpWith(*player, time().deltaTime());
    } else {
        // Time spent fighting does not count as being stuck; the wait starts from zero once the
        // ally follows the player again.
        _awayTime = 0;
    }
    // Allies never attack the player they follow.
    attackOrCancel(transform(), target, target != player, stoppingDistance, *attack, time().deltaTime());
}

void AlliasMovement::KeepUpWith(const Transform& player, float deltaTime) {
    const float distance = glm::distance(transform().position(), player.position());
    // Any movement, or coming within 8 metres, resets the clock. With the default limits, an ally
    // standing 20 metres away is moved after 5 seconds, while one 41 metres away is moved at once,
    // even if walking.
    _awayTime = (distance > kBesideThePlayer && !_isMove) ? _awayTime + deltaTime : 0.0f;
    if (distance <= catchUpDistance && _awayTime < unreachableTime) {
        return;
    }
    // Cleared before the attempt, so if no point is found a nearby ally waits the full time again,
    // while one beyond catchUpDistance retries next frame.
    _awayTime = 0;
    // Here the offset leaves the height alone, unlike the walking destination in Tick, so the
    // search starts level with the player.
    const std::optional<Vec3> point =
        StandingPointNear(scene(), player.position(), player.position() + Vec3(offset, 0.0f, offset));
    NavMeshAgent* agent = _parts.agent.get();
    if (point && agent != nullptr && agent->warp(*point)) {
        log::info("ally '" + gameObject().name() + "' could not keep up and was moved next to the player");
    }
}

} // namespace turf
