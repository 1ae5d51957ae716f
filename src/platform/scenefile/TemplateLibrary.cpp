/*
 * Loads template files by name and keeps the checked results. get looks in the cache, then parses,
 * checks for a single root and builds a trial instance through probeRoot before it stores
 * anything, so a template that fails is not cached and a later call tries again. The parser is
 * handed this same library, so loading one template can lead back into get for another.
 */
#include "platform/scenefile/TemplateLibrary.h"

#include "platform/scene/Scene.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/SceneBuilder.h"
#include "platform/scenefile/SceneLoadError.h"
#include "platform/scenefile/SceneParser.h"

namespace turf {

TemplateLibrary::TemplateLibrary(std::string templatesRoot, const ComponentRegistry& registry,
                                 AssetLibrary& assets, Runtime& runtime)
    : root_(std::move(templatesRoot)), registry_(&registry), assets_(&assets), runtime_(&runtime) {}

std::shared_ptr<const TemplateDef> TemplateLibrary::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) {
        return it->second;
    }
    if (const auto problem = AssetLibrary::nameProblem(name)) {
        throw SceneLoadError(root_, "", "", "bad template name: " + *problem);
    }
    const std::string path = root_ + "/" + name + ".json";
    // loading_ holds the names whose load is under way. If A leads to B and B back to A, the
    // second insert of A fails, which stops the recursion.
    if (!loading_.insert(name).second) {
        throw SceneLoadError(path, "", "", "template refers to itself");
    }
    struct Done {
        std::set<std::string>& set;
        const std::string& name;
        // Runs on exceptions too, so a failed load does not leave its name marked.
        ~Done() { set.erase(name); }
    } done{loading_, name};
    SceneParser parser(*registry_, *assets_, *this);
    auto def = std::make_shared<TemplateDef>(parser.parseFile(path));
    if (def->roots.size() != 1) {
        throw SceneLoadError(path, "", "objects", "a template has exactly one root object");
    }
    probeRoot(*def, [](GameObject&) { return true; }); // checks every reference inside it
    cache_[name] = def;
    return def;
}

bool TemplateLibrary::probeRoot(const TemplateDef& def, const std::function<bool(GameObject&)>& test) {
    Scene scratch(*runtime_, "template check");
    scratch.beginCreationBatch(); // never closed: no creation step runs
    auto roots = SceneBuilder::buildObjects(def, scratch, nullptr);
    // The root lives only as long as scratch, so test must not keep it.
    return !roots.empty() && test(*roots.front());
}

} // namespace turf
