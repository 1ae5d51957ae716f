#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class AlliasMovement;
class Health;

// The scene's registry of living allies. It hears of every ally the shop spawns and
// keeps the stored number of owned allies in step when one dies, so the next scene start
// brings back only the survivors.
class AlliasController : public Behaviour {
public:
    std::vector<Ref<AlliasMovement>> allias; // living allies, in order of creation

    void onCreate() override;
    void onDestroy() override;

    // Shows (true) or hides (false) every living ally.
    void SetAlliasState(bool status);
    // Moves every living ally to the same point: `position` plus one random (r, r, r),
    // r in [0.1, 1.2].
    void SetAlliasPosition(Transform* position);

    // Scene bindings: "true" or "false"; and the name of the object to gather at.
    void SetAlliasStateByText(const std::string& status);
    void SetAlliasPositionByName(const std::string& objectName);

private:
    void OnAlliasBuyed(AlliasMovement* ally);
    void OnDeath(Health* health);
};

} // namespace turf
