/*
 * Looks up registered component types by name or C++ type, and uses the entry found to act on live
 * components. Injection and named entry calls both go from the component to its type, then run the
 * callbacks stored there.
 */
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::findByType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : byName_) {
        out.push_back(name);
    }
    return out;
}

void ComponentRegistry::inject(Component& component, DependencyResolver& resolver) const {
    // A component whose type is not found is passed over silently.
    if (const ComponentType* type = typeOf(component)) {
        for (const auto& injection : type->injections) {
            injection(component, resolver);
        }
    }
}

bool ComponentRegistry::callEntry(Component& component, const std::string& entry,
                                  const std::string& argument) const {
    const ComponentType* type = typeOf(component);
    if (type == nullptr) {
        return false;
    }
    // False means that nothing ran, whether the type or the entry was not found.
    auto it = type->entries.find(entry);
    if (it == type->entries.end()) {
        return false;
    }
    it->second(component, argument);
    return true;
}

int ComponentRegistry::callEntry(GameObject& object, const std::string& entry,
                                 const std::string& argument) const {
    // An entry may add or destroy components, which would upset a loop over the live list. So
    // handles are gathered first, and each is checked again just before its call.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components()) {
        targets.emplace_back(c.get());
    }
    int called = 0;
    for (const auto& ref : targets) {
        if (Component* c = ref.get(); c != nullptr && callEntry(*c, entry, argument)) {
            // Counts the components that had the entry: one of three gives 1.
            ++called;
        }
    }
    return called;
}

} // namespace turf
