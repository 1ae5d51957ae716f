/*
 * Ties the territory components to the names that scene files use, and adds a check that runs on
 * each scene once it is built. In the chains below, field pairs a name with a data member, entry
 * pairs one with a method, and inject marks a member that is supplied from outside the scene file.
 * The check compares every hood's first wave of enemies with the room left in the navigation crowd
 * and stops the load when one does not fit.
 */
#include "game/territory/TerritoryModule.h"

#include "game/player/PlayerMovement.h"
#include "game/territory/HoodBehaviour.h"
#include "game/territory/HoodCatchStart.h"
#include "game/territory/HoodColours.h"
#include "game/territory/HoodUIController.h"
#include "game/territory/HoodsController.h"
#include "game/territory/Waypoint.h"
#include "game/territory/WaypointsController.h"
#include "platform/di/SceneSetup.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/SceneLoadError.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
// A capture spawns its first enemies all at once; a crowd too small for them would
// leave the rest standing where they spawned, so such a scene is refused at load.
void checkTheCapturesFitTheCrowd(Scene& scene) {
    // Without a navigation world there is no crowd limit to compare with, so the scene passes.
    const NavigationWorld* world = NavigationWorld::find(scene);
    if (world == nullptr) {
        return;
    }
    const int limit = world->settings().maxAgents;
    const auto already = static_cast<int>(world->agentCount());
    for (const HoodBehaviour* hood : scene.findObjectsOfType<HoodBehaviour>(true)) {
        // Each hood is weighed alone against the agents present at load; waves of different hoods
        // are not added up. With a limit of 20 and 15 agents present, a wave of 5 passes (20 is
        // not above 20), while a wave of 6 makes 21 and throws.
        if (already + hood->startEnemiesCount > limit) {
            throw SceneLoadError(scene.source(), hood->gameObject().name(), "HoodBehaviour.startEnemiesCount",
                                 "a capture starts " + std::to_string(hood->startEnemiesCount) +
                                     " enemies beside " + std::to_string(already) +
                                     " navigation agents, but the crowd holds " + std::to_string(limit) +
                                     " (settings.navigation.maxAgents)");
        }
    }
}
} // namespace

void registerTerritory(Registration& r) {
    // The quoted names are what scene data has to match, so a member can be renamed freely but its
    // string cannot: "HoodCatchDuration" already differs in case from hoodCatchDuration.
    r.registry.add<HoodBehaviour>("HoodBehaviour")
        .field("spawnPointParent", &HoodBehaviour::spawnPointParent)
        .field("behaviour", &HoodBehaviour::behaviour)
        .field("startEnemiesCount", &HoodBehaviour::startEnemiesCount)
        .field("enemiesCount", &HoodBehaviour::enemiesCount)
        .field("onHoodNotCatchedEffect", &HoodBehaviour::onHoodNotCatchedEffect)
        .field("onHoodCatchedEffect", &HoodBehaviour::onHoodCatchedEffect)
        .field("HoodCatchDuration", &HoodBehaviour::hoodCatchDuration)
        .inject(&HoodBehaviour::_diContainer)
        .entry("FinishCatch", &HoodBehaviour::FinishCatch)
        .entry("ClearPrefs", &HoodBehaviour::ClearPrefs);
    r.registry.add<HoodCatchStart>("HoodCatchStart");
    r.registry.add<HoodColours>("HoodColours")
        .field("gangColours", &HoodColours::gangColours)
        .field("crewColours", &HoodColours::crewColours);
    // _playerMovement has no field name because it is injected.
    r.registry.add<Waypoint>("Waypoint")
        .field("_distanceText", &Waypoint::_distanceText)
        .inject(&Waypoint::_playerMovement);
    r.registry.add<WaypointsController>("WaypointsController")
        .field("WaypointMarker", &WaypointsController::WaypointMarker)
        .field("mapTarget", &WaypointsController::mapTarget);
    r.registry.add<HoodsController>("HoodsController")
        .field("_hoodUIController", &HoodsController::_hoodUIController)
        .entry("RestartLevel", &HoodsController::RestartLevel);
    r.registry.add<HoodUIController>("HoodUIController")
        .field("hoodCountText", &HoodUIController::hoodCountText)
        .field("currentHoodCatchPercents", &HoodUIController::currentHoodCatchPercents)
        .field("currentHoodCatchSliderBg", &HoodUIController::currentHoodCatchSliderBg)
        .field("currentHoodCatchSlider", &HoodUIController::currentHoodCatchSlider);
    // This has to wait until the build is over, since it reads the hoods' startEnemiesCount and
    // the agents already in the crowd.
    r.setup.addAfterBuild(checkTheCapturesFitTheCrowd);
}

} // namespace turf
