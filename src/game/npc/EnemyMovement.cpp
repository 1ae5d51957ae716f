/*
 * Decides each frame whether an enemy chases, waits out a lost target, heads home or attacks.
 * onCreate notes the start position and gathers the parts; onUpdate asks FieldOfView for a target,
 * steers the NavMeshAgent and leaves the blow to attackOrCancel. Nothing is decided once the enemy
 * is dead or while one of the four parts is absent.
 */
#include "game/npc/EnemyMovement.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/Health.h"
#include "game/npc/FieldOfView.h"
#include "game/npc/FighterSteps.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

void EnemyMovement::onCreate() {
    _startPosition = transform().position();
    _parts = findFighterParts(*this, movementSpeed, stoppingDistance);
}

void EnemyMovement::onUpdate() {
    Health* health = _parts.health.get();
    NavMeshAgent* agent = _parts.agent.get();
    FieldOfView* sight = _parts.sight.get();
    Bots_Attack* attack = _parts.attack.get();
    if (health == nullptr || agent == nullptr || sight == nullptr || attack == nullptr || health->IsDead()) {
        return;
    }
    _isMove = math::sqrMagnitude(agent->velocity()) >= 1e-10f;

    if (sight->CanSeeTarget()) {
        Target = sight->Target();
        _losePlayerTimeCounter = 0;
    } else {
        // With losePlayerTime at 3, the enemy still follows the hidden target's current position
        // for 3 seconds, then forgets it and is sent home.
        _losePlayerTimeCounter += time().deltaTime();
        if (_losePlayerTimeCounter >= losePlayerTime) {
            Target = nullptr;
            _losePlayerTimeCounter = losePlayerTime;
            agent->setDestination(_startPosition);
        }
    }

    Transform* target = Target.get();
    if (target != nullptr && agent->enabled()) {
        agent->setDestination(target->position());
    }

    attackOrCancel(transform(), target, true, stoppingDistance, *attack, time().deltaTime());
}

} // namespace turf
