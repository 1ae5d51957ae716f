#pragma once
// Template (prefab) files under <assets>/templates/<name>.json, parsed and checked once,
// shared by every scene that refers to them.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/scenefile/SceneDef.h"

namespace turf {

class ComponentRegistry;
class AssetLibrary;
class Runtime;

class TemplateLibrary {
public:
    TemplateLibrary(std::string templatesRoot, const ComponentRegistry& registry, AssetLibrary& assets,
                    Runtime& runtime);

    // Parses and checks the template on first use; throws SceneLoadError.
    std::shared_ptr<const TemplateDef> get(const std::string& name);
    // Builds a throw-away instance (no creation steps run) and asks `test` about its root.
    // Also how references inside a template are checked at load time.
    bool probeRoot(const TemplateDef& def, const std::function<bool(GameObject&)>& test);

private:
    std::string root_;
    const ComponentRegistry* registry_;
    AssetLibrary* assets_;
    Runtime* runtime_;
    std::map<std::string, std::shared_ptr<const TemplateDef>> cache_;
    std::set<std::string> loading_;
};

} // namespace turf
