#pragma once
// What a module receives when it registers itself with the engine: the component
// registry, the scene set-up (to add its per-scene systems), the asset library (to
// add loaders for its asset types) and the list of scenes reachable by build index,
// which the game fills with its own scenes.

#include <string>
#include <vector>

namespace turf {

class ComponentRegistry;
class SceneSetup;
class AssetLibrary;

struct Registration {
    ComponentRegistry& registry;
    SceneSetup& setup;
    AssetLibrary& assets;
    // Scene names under assets/scenes, in build-index order.
    std::vector<std::string>& buildScenes;
};

} // namespace turf
