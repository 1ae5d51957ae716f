#pragma once

#include <vector>

#include "game/player/WeaponBehaviour.h"
#include "platform/scene/Component.h"
#include "platform/scenefile/Prefab.h"

namespace turf {

class DiContainer;
class PlayerAttack;
class PlayerUIController;

// The weapons the player carries, in the order they came (shop or pickup). Exactly one
// is shown in the hand and lends its bonus to the attack; once the first weapon arrives
// there is no going back to bare fists.
class PlayerWeaponInventory : public Behaviour {
public:
    Ref<Transform> weaponHolder; // the hand

    void onCreate() override;
    void onUpdate() override;

    void AddWeapon(const Prefab<WeaponBehaviour>& weaponBehaviour);
    void NextWeapon();
    void PrevWeapon();

    bool IsEquipped() const { return _isEquipped; }
    int CurrentIndex() const { return _currentIndex; }
    const std::vector<Ref<WeaponBehaviour>>& Weapons() const { return _weapons; }

    DiContainer* _diContainer = nullptr; // injected

private:
    void UpdateWeapon();

    std::vector<Ref<WeaponBehaviour>> _weapons;
    int _currentIndex = 0;
    Ref<PlayerAttack> _playerAttack;
    Ref<PlayerUIController> _playerUIController;
    bool _isEquipped = false;
};

} // namespace turf
