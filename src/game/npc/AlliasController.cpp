/*
 * Follows allies from purchase to death. The purchase event adds an ally to the list and
 * subscribes to its death; the death event removes it from both and lowers the stored count by
 * one. The state and position methods act on whatever the list holds, and their text versions
 * check their argument, then pass it on.
 */
#include "game/npc/AlliasController.h"

#include <algorithm>

#include "game/combat/Health.h"
#include "game/core/AllyPurchaseChannel.h"
#include "game/npc/AlliasMovement.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/StoreView.h"

namespace turf {

namespace {
// Store key of the owned-ally count; changing it would lose the counts already saved.
constexpr const char* kAlliasBuyed = "AlliasBuyed";
}

void AlliasController::onCreate() {
    AllyPurchaseChannel::OnAlliasBuyed.add(this, &AlliasController::OnAlliasBuyed);
}

void AlliasController::onDestroy() {
    AllyPurchaseChannel::OnAlliasBuyed.remove(this, &AlliasController::OnAlliasBuyed);
    // Allies can outlive this controller, so their death events must let go of it as well.
    for (const Ref<AlliasMovement>& ally : allias) {
        if (Health* health = ally ? ally->GetHealth() : nullptr) {
            health->OnDeathCurrently().remove(this, &AlliasController::OnDeath);
        }
    }
}

void AlliasController::OnAlliasBuyed(AlliasMovement* ally) {
    if (ally == nullptr) {
        return;
    }
    allias.emplace_back(ally);
    // An ally's health is known only after its SetUp has run; announced earlier, it would be
    // listed but its death would go unheard.
    if (Health* health = ally->GetHealth()) {
        health->OnDeathCurrently().add(this, &AlliasController::OnDeath);
    }
}

void AlliasController::OnDeath(Health* health) {
    // Also drops entries whose ally no longer exists. However many go, the stored count falls by
    // one, for this death.
    std::erase_if(allias,
                  [health](const Ref<AlliasMovement>& ally) { return !ally || ally->GetHealth() == health; });
    // Without this, a second death report from the same health would lower the count again.
    health->OnDeathCurrently().remove(this, &AlliasController::OnDeath);
    // The count only ever drops for an ally the shop counted, but a store edited by hand
    // or an ally placed in a scene must not drive it below nothing.
    const int owned = std::max(0, store().getInt(kAlliasBuyed) - 1);
    store().setInt(kAlliasBuyed, owned);
}

void AlliasController::SetAlliasState(bool status) {
    for (const Ref<AlliasMovement>& ally : allias) {
        if (AlliasMovement* a = ally.get()) {
            // Hidden allies stay in the list, so a later call with true can bring them back.
            a->gameObject().setActive(status);
        }
    }
}

void AlliasController::SetAlliasPosition(Transform* position) {
    if (position == nullptr) {
        return;
    }
    // Drawn once per call, not per ally, and added to the height too: r = 0.5 at (10, 0, 4)
    // gathers them all at (10.5, 0.5, 4.5).
    const float r = random().range(0.1f, 1.2f);
    const Vec3 point = position->position() + Vec3(r);
    for (const Ref<AlliasMovement>& ally : allias) {
        if (AlliasMovement* a = ally.get()) {
            a->transform().setPosition(point);
        }
    }
}

void AlliasController::SetAlliasStateByText(const std::string& status) {
    // The match is exact: "True" or an empty text changes nothing and only logs the warning.
    if (status != "true" && status != "false") {
        log::warning("AlliasController: SetAlliasState takes true or false, not '" + status + "'");
        return;
    }
    SetAlliasState(status == "true");
}

void AlliasController::SetAlliasPositionByName(const std::string& objectName) {
    GameObject* target = scene().find(objectName);
    if (target == nullptr) {
        log::warning("AlliasController: no object '" + objectName + "' to gather the allies at");
        return;
    }
    SetAlliasPosition(&target->transform());
}

} // namespace turf
