/*
 * Turns what a fighter is doing into one of four animation states. onCreate collects the sibling
 * components; onUpdate polls them every frame, ranks the answers and starts a cross-fade only when
 * the result differs from the last one. The animator itself is supplied through SetUpAnimator.
 */
#include "game/npc/EnemyAnimator.h"

#include "game/combat/Bots_Attack.h"
#include "game/combat/Health.h"
#include "game/npc/AlliasMovement.h"
#include "game/npc/EnemyMovement.h"
#include "platform/animation/Animator.h"

namespace turf {

int EnemyAnimator::Idle() {
    // A static local, so the name is hashed on the first call only and shared by all fighters.
    static const int hash = Animator::stringToHash("EnemyIdle");
    return hash;
}
int EnemyAnimator::Walk() {
    static const int hash = Animator::stringToHash("EnemyRunning");
    return hash;
}
int EnemyAnimator::Death() {
    static const int hash = Animator::stringToHash("EnemyDeath");
    return hash;
}
int EnemyAnimator::Attack() {
    static const int hash = Animator::stringToHash("EnemyAttack");
    return hash;
}

void EnemyAnimator::onCreate() {
    _enemyMovement = getComponent<EnemyMovement>();
    _alliasMovement = getComponent<AlliasMovement>();
    _botsAttack = getComponent<Bots_Attack>();
    _health = getComponent<Health>();
}

void EnemyAnimator::onUpdate() {
    bool isMove = false;
    // Enemy and ally share this class; if both movements are present the enemy's wins, and with
    // neither no state is chosen.
    if (EnemyMovement* enemy = _enemyMovement.get()) {
        isMove = enemy->IsMove();
    } else if (AlliasMovement* ally = _alliasMovement.get()) {
        isMove = ally->IsMove();
    } else {
        return;
    }
    Health* health = _health.get();
    Bots_Attack* attack = _botsAttack.get();
    int state = Idle();
    // Death ranks first because an ally's IsMove() keeps its last value once it dies; then
    // attacking beats walking, and idle is what remains.
    if (health != nullptr && health->IsDead()) {
        state = Death();
    } else if (attack != nullptr && attack->IsAttack()) {
        state = Attack();
    } else if (isMove) {
        state = Walk();
    }
    // Asking for the same state every frame would keep restarting its fade.
    if (state != _currentState) {
        if (Animator* animator = _animator.get()) {
            animator->crossFade(state, 0.1f, 0);
        }
        _currentState = state;
    }
}

} // namespace turf

namespace turf {
// onCreate does not look for an animator, so fades can begin only after one is handed over here.
void EnemyAnimator::SetUpAnimator(Animator* animator) {
    _animator = animator;
}
} // namespace turf
