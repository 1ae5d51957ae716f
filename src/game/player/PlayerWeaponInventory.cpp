/*
 * Keeps the carried weapon instances in a list and decides which one is active. The two buttons
 * and AddWeapon all end in UpdateWeapon, which works from the list and the current index. The
 * container and the holder must both be set before AddWeapon is called, or it does nothing.
 */
#include "game/player/PlayerWeaponInventory.h"

#include "game/player/PlayerAttack.h"
#include "game/player/PlayerUIController.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace turf {

void PlayerWeaponInventory::onCreate() {
    _playerAttack = getComponent<PlayerAttack>();
    _playerUIController = getComponent<PlayerUIController>();
    if (PlayerUIController* ui = _playerUIController.get()) {
        if (Button* next = ui->NextWeaponButton.get()) {
            next->onClick().add(this, &PlayerWeaponInventory::NextWeapon);
        }
        if (Button* prev = ui->PrevWeaponButton.get()) {
            prev->onClick().add(this, &PlayerWeaponInventory::PrevWeapon);
        }
    }
}

// Reads the list on every frame rather than reacting to AddWeapon, so the buttons need no
// notification when the first weapon arrives.
void PlayerWeaponInventory::onUpdate() {
    PlayerUIController* ui = _playerUIController.get();
    if (ui == nullptr) {
        return;
    }
    // Stepping through weapons means nothing with bare fists, so the buttons wait for the first one.
    const bool shown = !_weapons.empty();
    if (Button* next = ui->NextWeaponButton.get()) {
        next->gameObject().setActive(shown);
    }
    if (Button* prev = ui->PrevWeaponButton.get()) {
        prev->gameObject().setActive(shown);
    }
}

void PlayerWeaponInventory::AddWeapon(const Prefab<WeaponBehaviour>& weaponBehaviour) {
    Transform* holder = weaponHolder.get();
    if (_diContainer == nullptr || holder == nullptr) {
        return;
    }
    WeaponBehaviour* instance = _diContainer->instantiate(weaponBehaviour, *holder);
    if (instance == nullptr) {
        return;
    }
    // The index stays: a new weapon joins the list without taking the hand.
    _weapons.emplace_back(instance);
    UpdateWeapon();
}

void PlayerWeaponInventory::NextWeapon() {
    if (_weapons.empty()) {
        return;
    }
    // Wraps at the end: with three weapons, index 2 gives 3 % 3 = 0. The check above also keeps
    // the divisor from being zero.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_weapons.size());
    UpdateWeapon();
}

void PlayerWeaponInventory::PrevWeapon() {
    if (_weapons.empty()) {
        return;
    }
    // Goes below zero first, then wraps: with three weapons, 0 becomes -1 and then 2.
    --_currentIndex;
    if (_currentIndex < 0) {
        _currentIndex = static_cast<int>(_weapons.size()) - 1;
    }
    UpdateWeapon();
}

// Needs a non-empty list: the two step methods return early without weapons, and AddWeapon appends
// before calling. Switching every weapon off first means the current one is activated anew.
void PlayerWeaponInventory::UpdateWeapon() {
    for (const Ref<WeaponBehaviour>& w : _weapons) {
        if (WeaponBehaviour* weapon = w.get()) {
            weapon->gameObject().setActive(false);
        }
    }
    WeaponBehaviour* current = _weapons[static_cast<std::size_t>(_currentIndex)].get();
    // An entry that no longer resolves leaves the hand empty, with the bonus and the equipped flag
    // untouched.
    if (current == nullptr) {
        return;
    }
    // Activation is what puts the weapon into its hand pose.
    current->gameObject().setActive(true);
    if (PlayerAttack* attack = _playerAttack.get()) {
        attack->AddDamageBonus(current->GetWeaponDamageBonus());
    }
    _isEquipped = true;
}

} // namespace turf
