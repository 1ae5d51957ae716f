#pragma once
// The steps enemies and allies share: finding their parts on the root, and the attack
// decision with its turn toward the target.

#include "platform/scene/Component.h"

namespace turf {

class Bots_Attack;
class FieldOfView;
class Health;
class NavMeshAgent;

struct FighterParts {
    Ref<NavMeshAgent> agent;
    Ref<FieldOfView> sight;
    Ref<Bots_Attack> attack;
    Ref<Health> health;
};

// Finds the parts on the fighter's object and gives the agent its speed and stopping
// distance once.
FighterParts findFighterParts(Component& fighter, float movementSpeed, float stoppingDistance);

// When `mayAttack` holds and `target` is within `reach` while the cool-down allows:
// asks for an attack and turns toward the target on the horizontal plane (the look
// rotation approached with a clamped, normalised interpolation of 4 × dt), and returns
// true. Otherwise cancels any attack under way and returns false.
bool attackOrCancel(Transform& self, Transform* target, bool mayAttack, float reach, Bots_Attack& attack,
                    float deltaTime);

} // namespace turf
