#include "app/GameModules.h"

#include "game/combat/CombatModule.h"
#include "game/economy/EconomyModule.h"
#include "game/npc/NpcModule.h"
#include "game/player/PlayerModule.h"
#include "game/presentation/PresentationModule.h"
#include "game/services/ServicesModule.h"
#include "game/territory/TerritoryModule.h"
#include "game/testscenes/TestScenesModule.h"
#include "game/vehicles/VehiclesModule.h"

namespace turf {

void registerGame(Registration& r) {
    // The start-up scene sets up the services and then loads the play scene, where the
    // whole game takes place.
    r.buildScenes = {"Startup", "Play"};
    registerCombat(r);
    registerEconomy(r);
    registerGameServices(r);
    registerTerritory(r);
    registerPlayer(r);
    registerNpc(r);
    registerVehicles(r);
    registerPresentation(r);
    registerTestScenes(r);
}

} // namespace turf
