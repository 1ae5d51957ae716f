/*
 * Looks up bound components by type and creates objects from templates. The scene builder gets a
 * callback that fills the references of the components it has created. Both lookup and creation
 * report failure as null.
 */
#include "platform/di/DiContainer.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/SceneBuilder.h"

namespace turf {

Component* DiContainer::resolve(std::type_index type) const {
    auto it = bindings_.find(type);
    return it == bindings_.end() ? nullptr : it->second.get();
}

GameObject* DiContainer::instantiate(const TemplateDef* def, const Vec3& position, const Quat& rotation,
                                     Transform* parent) {
    if (def == nullptr) {
        log::error("cannot create an object from an empty template reference");
        return nullptr;
    }
    try {
        return &SceneBuilder::instantiate(*def, *scene_, position, rotation, parent,
                                          [this](const std::vector<Component*>& created) {
                                              for (Component* c : created) {
                                                  inject(*c);
                                              }
                                          });
    } catch (const std::exception& e) {
        // An exception from the builder or from the injection callback ends here, so a template
        // that cannot be built costs the caller one object and not the run.
        log::error(std::string("cannot create an object from template ") + def->file + ": " + e.what());
        return nullptr;
    }
}

} // namespace turf
