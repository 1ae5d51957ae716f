#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class Bots_Attack;
class EnemyAnimator;
class EnemyBehaviour;

// Shows one of the character's body models, chosen at random once, and connects its
// animation controller and event relays to the components on the root. The unchosen
// models are released; their entries in `models` then read empty.
class EnemyModel : public Behaviour {
public:
    std::vector<Ref<Transform>> models;

    void onCreate() override;

    Transform* ChosenModel() const { return _chosen.get(); }

private:
    void releaseUnchosen();

    Ref<Bots_Attack> _botsAttack;
    Ref<EnemyAnimator> _animator;
    Ref<EnemyBehaviour> _enemyBehaviour;
    Ref<Transform> _chosen;
};

} // namespace turf
