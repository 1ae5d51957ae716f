#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class HoodBehaviour;
class HoodUIController;

// Knows every hood of the city (the registry object's children) and which are still
// to be captured.
class HoodsController : public Behaviour {
public:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    const std::vector<Ref<HoodBehaviour>>& HoodsBehaviours() const { return _hoodsBehaviours; }
    const std::vector<Ref<HoodBehaviour>>& UnCatchedHoods() const { return _unCatchedHoods; }
    bool CanGetHood() const { return !_unCatchedHoods.empty(); }
    // Reloads the active scene from the start.
    void RestartLevel();

    Ref<HoodUIController> _hoodUIController;

private:
    void OnHoodCatch(HoodBehaviour* hood);

    std::vector<Ref<HoodBehaviour>> _hoodsBehaviours;
    std::vector<Ref<HoodBehaviour>> _unCatchedHoods;
};

} // namespace turf
