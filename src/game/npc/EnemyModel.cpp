/*
 * Gives a character one randomly drawn body from its list, points the death, attack and animation
 * components on the same object at that body's own parts, then discards the other bodies.
 */
#include "game/npc/EnemyModel.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/EnemyAttackEvents.h"
#include "game/npc/EnemyAnimator.h"
#include "game/npc/EnemyBehaviour.h"
#include "game/npc/EnemyDeadEvents.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace turf {

void EnemyModel::onCreate() {
    _botsAttack = getComponent<Bots_Attack>();
    _animator = getComponent<EnemyAnimator>();
    _enemyBehaviour = getComponent<EnemyBehaviour>();
    if (models.empty()) {
        log::warning(gameObject().name() + " has no body model to show");
        return;
    }
    // The index is used unchecked below, so this relies on the upper bound being left out: 3
    // models give 0, 1 or 2.
    const int index = random().range(0, static_cast<int>(models.size()));
    for (const Ref<Transform>& model : models) {
        if (Transform* t = model.get()) {
            t->gameObject().setActive(false);
        }
    }
    Transform* chosen = models[static_cast<std::size_t>(index)].get();
    // An empty slot can be drawn too; the character then stays without a visible body, nothing is
    // wired and the hidden models are kept.
    if (chosen == nullptr) {
        return;
    }
    _chosen = chosen;
    GameObject& body = chosen->gameObject();
    body.setActive(true);
    if (EnemyBehaviour* behaviour = _enemyBehaviour.get()) {
        behaviour->SetUpEnemyDeathEvents(body.getComponent<EnemyDeadEvents>());
    }
    if (Bots_Attack* attack = _botsAttack.get()) {
        attack->SetUpEvents(body.getComponent<EnemyAttackEvents>());
    }
    if (EnemyAnimator* animator = _animator.get()) {
        animator->_animator = body.getComponent<Animator>();
    }
    releaseUnchosen();
}

void EnemyModel::releaseUnchosen() {
    // The choice is for life and nothing reads a hidden model again, so the others go
    // before the next character is built: about two thirds of every character's objects.
    for (const Ref<Transform>& model : models) {
        // Compares objects, not list positions, so a chosen body listed twice is still kept.
        if (Transform* t = model.get(); t != nullptr && t != _chosen.get()) {
            scene().discard(t->gameObject());
        }
    }
}

} // namespace turf
