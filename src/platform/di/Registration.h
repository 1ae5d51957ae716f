#pragma once
// What a module receives when it registers itself with the engine: the component
// registry, the scene set-up (to add its per-scene systems) and the asset library (to
// add loaders for its asset types).

namespace turf {

class ComponentRegistry;
class SceneSetup;
class AssetLibrary;

struct Registration {
    ComponentRegistry& registry;
    SceneSetup& setup;
    AssetLibrary& assets;
};

} // namespace turf
