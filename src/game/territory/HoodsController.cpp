/*
 * Gathers the hoods from this object's direct children and keeps a second list of those not yet
 * captured. The full list is built in onCreate; onStart then copies the uncaptured ones, and the
 * class-wide OnHoodCatched event shrinks that copy.
 */
#include "game/territory/HoodsController.h"

#include <algorithm>

#include "game/territory/HoodBehaviour.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace turf {

void HoodsController::onCreate() {
    for (Transform* child : transform().children()) {
        // A child without a hood would add an empty entry; the scene has none.
        _hoodsBehaviours.emplace_back(child->gameObject().getComponent<HoodBehaviour>());
    }
    HoodBehaviour::OnHoodCatched.add(this, &HoodsController::OnHoodCatch);
}

// A hood that already counts as captured here never enters the uncaptured list.
void HoodsController::onStart() {
    for (const auto& hood : _hoodsBehaviours) {
        if (hood && !hood->IsCatch()) {
            _unCatchedHoods.push_back(hood);
        }
    }
}

void HoodsController::onDestroy() {
    HoodBehaviour::OnHoodCatched.remove(this, &HoodsController::OnHoodCatch);
}

void HoodsController::OnHoodCatch(HoodBehaviour* hood) {
    auto it = std::find_if(_unCatchedHoods.begin(), _unCatchedHoods.end(),
                           [hood](const Ref<HoodBehaviour>& h) { return h.get() == hood; });
    // A hood captured before onStart ran, or reported twice, is not found and changes nothing.
    if (it != _unCatchedHoods.end()) {
        _unCatchedHoods.erase(it);
    }
}

void HoodsController::RestartLevel() {
    if (SceneManager* manager = runtime().sceneManager()) {
        manager->reloadActiveScene();
    }
}

} // namespace turf
