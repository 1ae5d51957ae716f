#pragma once

#include "game/player/WeaponBehaviour.h"
#include "platform/scene/Component.h"
#include "platform/scenefile/Prefab.h"

namespace turf {

// A weapon lying in the city: the player walking into its trigger takes a new instance
// of `weapon` and the pickup goes away for the rest of the scene. Nothing is saved.
class PickableWeapon : public Behaviour {
public:
    Prefab<WeaponBehaviour> weapon;

    void onTriggerEnter(Collider& other) override;
};

} // namespace turf
