/*
 * Two free functions that keep no state of their own. EnemyMovement calls findFighterParts once at
 * creation and stores the result, then calls attackOrCancel each frame, which either starts an
 * attack and turns the fighter or ends the attack.
 */
#include "game/npc/FighterSteps.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/Health.h"
#include "game/npc/FieldOfView.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"

namespace turf {

FighterParts findFighterParts(Component& fighter, float movementSpeed, float stoppingDistance) {
    FighterParts parts;
    parts.agent = fighter.getComponent<NavMeshAgent>();
    parts.sight = fighter.getComponent<FieldOfView>();
    parts.attack = fighter.getComponent<Bots_Attack>();
    parts.health = fighter.getComponent<Health>();
    if (NavMeshAgent* agent = parts.agent.get()) {
        agent->speed = movementSpeed;
        agent->stoppingDistance = stoppingDistance;
    }
    return parts;
}

bool attackOrCancel(Transform& self, Transform* target, bool mayAttack, float reach, Bots_Attack& attack,
                    float deltaTime) {
    // The null test has to come first, because the distance test reads the target.
    if (target == nullptr || !mayAttack || glm::distance(self.position(), target->position()) > reach ||
        !attack.CanAttack()) {
        attack.OnAttackEnd();
        return false;
    }
    attack.OnAttackStart();
    Vec3 direction = math::normalizedOrZero(target->position() - self.position());
    direction.y = 0;
    // At 60 frames per second the factor is about 0.067, so each frame closes roughly a fifteenth
    // of the turn that remains.
    self.setRotation(
        math::lerpClamped(self.rotation(), math::lookRotation(direction, math::kUp), 4 * deltaTime));
    return true;
}

} // namespace turf
