#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/scenefile/SceneDef.h"

namespace turf {

class ComponentRegistry;
class AssetLibrary;
class TemplateLibrary;

// Reads a scene or template file into a SceneDef. Every fault is a SceneLoadError.
//
// File layout:
//   { "name": "Play", "settings": { ... },
//     "objects": [ { "id": "player", "name": "Player", "tag": "Player", "layer": 8, "active": true,
//                    "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//                    "components": [ { "type": "Health", "startHealth": 50 } ],
//                    "children": [ ... ] } ] }
// A template file has the same layout with exactly one root object.
class SceneParser {
public:
    // Deepest nesting of objects through "children" (a root object is level 1).
    static constexpr int kMaxObjectDepth = 64;
    // Deepest nesting of arrays and objects inside one component field or the settings.
    static constexpr int kMaxValueDepth = 32;

    SceneParser(const ComponentRegistry& registry, AssetLibrary& assets, TemplateLibrary& templates);
    SceneDef parseFile(const std::string& path) const;
    SceneDef parse(const nlohmann::json& document, const std::string& file) const;

private:
    const ComponentRegistry* registry_;
    AssetLibrary* assets_;
    TemplateLibrary* templates_;
};

} // namespace turf
