#include "game/npc/AlliasMovement.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/Health.h"
#include "game/npc/FieldOfView.h"
#include "game/npc/FighterSteps.h"
#include "game/player/PlayerMovement.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

void AlliasMovement::SetUp() {
    _parts = findFighterParts(*this, movementSpeed, stoppingDistance);
}

void AlliasMovement::Tick() {
    Health* health = _parts.health.get();
    NavMeshAgent* agent = _parts.agent.get();
    FieldOfView* sight = _parts.sight.get();
    Bots_Attack* attack = _parts.attack.get();
    if (health == nullptr || agent == nullptr || sight == nullptr || attack == nullptr || health->IsDead()) {
        return;
    }
    _isMove = math::sqrMagnitude(agent->velocity()) >= 1e-10f;
    Transform* player = _playerMovement ? &_playerMovement->transform() : nullptr;
    Target = sight->CanSeeTarget() ? sight->Target() : player;

    Transform* target = Target.get();
    if (target != nullptr && agent->enabled()) {
        Vec3 destination = target->position();
        if (target == player) {
            destination += Vec3(offset);
        }
        agent->setDestination(destination);
    }
    // Allies never attack the player they follow.
    attackOrCancel(transform(), target, target != player, stoppingDistance, *attack, time().deltaTime());
}

} // namespace turf
