#include "game/npc/AlliasMovement.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/Health.h"
#include "game/npc/FieldOfView.h"
#include "game/npc/TurnTowards.h"
#include "game/player/PlayerMovement.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

void AlliasMovement::SetUp() {
    _agent = getComponent<NavMeshAgent>();
    _fieldOfView = getComponent<FieldOfView>();
    _botsAttack = getComponent<Bots_Attack>();
    _health = getComponent<Health>();
    if (NavMeshAgent* agent = _agent.get()) {
        agent->speed = movementSpeed;
        agent->stoppingDistance = stoppingDistance;
    }
}

void AlliasMovement::Tick() {
    Health* health = _health.get();
    NavMeshAgent* agent = _agent.get();
    FieldOfView* sight = _fieldOfView.get();
    Bots_Attack* attack = _botsAttack.get();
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
    if (target != nullptr && target != player &&
        glm::distance(transform().position(), target->position()) <= stoppingDistance && attack->CanAttack()) {
        attack->OnAttackStart();
        if (Target) {
            TurnTowards(transform(), Target->position(), time().deltaTime());
        }
        return;
    }
    attack->OnAttackEnd();
}

} // namespace turf
