#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace turf {

class Sprite;

// A melee weapon: its bonus over the bare-handed damage, its pose in the hand and what
// the shop shows for it. Lives on a weapon template and on every instance of it.
class WeaponBehaviour : public Behaviour {
public:
    int damageBonus = 0;
    Vec3 inHandPosition{0.0f};
    Vec3 inHandRotation{0.0f}; // Euler degrees
    std::shared_ptr<const Sprite> WeaponIcon;
    int WeaponCost = 0;

    // The hand shows a weapon by activating it, so every activation snaps it into its pose.
    void onEnable() override { SetInHandPosition(); }

    int GetWeaponDamageBonus() const { return damageBonus; }
    void SetInHandPosition();
};

} // namespace turf
