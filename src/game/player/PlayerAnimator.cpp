/*
 * Drives the player's Animator in two ways. Each frame GetState picks a state, and a change of
 * pick cross-fades the controller; separately, PlayerAttack's OnAttack event fires a one-off
 * trigger. The components it reads are looked up in onCreate and may be absent, in which case the
 * state or trigger that depends on them is left out.
 */
#include "game/player/PlayerAnimator.h"

#include "game/player/PlayerAttack.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponInventory.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace turf {

// The name is hashed on the first call only; later calls return the stored value.
int PlayerAnimator::Idle() {
    static const int hash = Animator::stringToHash("Idle");
    return hash;
}
int PlayerAnimator::Walk() {
    static const int hash = Animator::stringToHash("Walk");
    return hash;
}
int PlayerAnimator::Death() {
    static const int hash = Animator::stringToHash("Death");
    return hash;
}

void PlayerAnimator::onCreate() {
    if (Transform* model = modelTransform.get()) {
        _animator = model->gameObject().getComponentInChildren<Animator>(true);
    }
    _playerMovement = getComponent<PlayerMovement>();
    _playerAttack = getComponent<PlayerAttack>();
    _playerHealth = getComponent<PlayerHealth>();
    if (PlayerAttack* attack = _playerAttack.get()) {
        attack->OnAttack.add(this, &PlayerAnimator::OnAttack);
    }
}

void PlayerAnimator::onDestroy() {
    if (PlayerAttack* attack = _playerAttack.get()) {
        attack->OnAttack.remove(this, &PlayerAnimator::OnAttack);
    }
}

bool PlayerAnimator::IsEquipped() const {
    // Without an inventory in the scene the player can only ever fight bare-handed.
    const PlayerWeaponInventory* inventory = _playerWeaponInventory.get();
    return inventory != nullptr && inventory->IsEquipped();
}

// The inventory is asked at the moment of the attack, so a newly equipped weapon counts from the
// next punch.
void PlayerAnimator::OnAttack() {
    if (Animator* animator = _animator.get()) {
        animator->setTrigger(IsEquipped() ? "IsMeleeAttack" : "IsAttack");
    }
}

// The order of the tests is the priority: a player who dies while moving gets Death, not Walk.
int PlayerAnimator::GetState() const {
    if (PlayerHealth* health = _playerHealth.get(); health != nullptr && health->IsDead()) {
        return Death();
    }
    if (PlayerMovement* movement = _playerMovement.get(); movement != nullptr && movement->IsMove()) {
        return Walk();
    }
    return Idle();
}

void PlayerAnimator::onUpdate() {
    const int state = GetState();
    // Without this test the same fade would be requested every frame. _currentState starts at 0,
    // which differs from a nonzero state hash, so the first update normally fades into the picked
    // state.
    if (state == _currentState) {
        return;
    }
    if (Animator* animator = _animator.get()) {
        animator->crossFade(state, 0.0f, 0);
    }
    _currentState = state;
}

} // namespace turf
