#pragma once
// Maps each component type name used in scene files to its factory, its fields, its
// injected references and the named entry points that animation events and buttons call.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scenefile/FieldCodec.h"
#include "platform/scenefile/SceneDef.h"

namespace turf {

class DiContainer;

// What injection may ask for: the single instance bound to a type, and the container.
class DependencyResolver {
public:
    virtual ~DependencyResolver() = default;
    virtual Component* resolve(std::type_index type) const = 0;
    virtual DiContainer* container() = 0;
};

struct ComponentType {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<Component&(GameObject&)> create;
    // Parses one field value into a setter; throws SceneLoadError.
    std::map<std::string, std::function<FieldSetter(const nlohmann::json&, ParseContext&)>> fields;
    std::vector<std::function<void(Component&, DependencyResolver&)>> injections;
    std::map<std::string, std::function<void(Component&, const std::string&)>> entries;
};

template <class T> class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(&type) {}

    // A field set from scene data, by the field name used in scene files.
    template <class M> ComponentTypeBuilder& field(const std::string& name, M T::*member) {
        type_->fields[name] = [member](const nlohmann::json& value, ParseContext& ctx) -> FieldSetter {
            auto apply = FieldCodec<M>::parse(value, ctx);
            return [member, apply](Component& c, const InstanceContext& ic) {
                apply(static_cast<T&>(c).*member, ic);
            };
        };
        return *this;
    }

    // A field set through a setter (engine components with private state).
    template <class M>
    ComponentTypeBuilder& property(const std::string& name, std::function<void(T&, const M&)> set) {
        type_->fields[name] = [set](const nlohmann::json& value, ParseContext& ctx) -> FieldSetter {
            auto apply = FieldCodec<M>::parse(value, ctx);
            return [set, apply](Component& c, const InstanceContext& ic) {
                M v{};
                apply(v, ic);
                set(static_cast<T&>(c), v);
            };
        };
        return *this;
    }

    // A reference filled by the dependency-injection container before the creation step.
    template <class X> ComponentTypeBuilder& inject(Ref<X> T::*member) {
        type_->injections.push_back([member](Component& c, DependencyResolver& r) {
            Component* found = r.resolve(std::type_index(typeid(X)));
            static_cast<T&>(c).*member = found != nullptr ? dynamic_cast<X*>(found) : nullptr;
        });
        return *this;
    }
    ComponentTypeBuilder& inject(DiContainer* T::*member) {
        type_->injections.push_back(
            [member](Component& c, DependencyResolver& r) { static_cast<T&>(c).*member = r.container(); });
        return *this;
    }

    // A named entry point for animation events and buttons.
    ComponentTypeBuilder& entry(const std::string& name, void (T::*method)()) {
        type_->entries[name] = [method](Component& c, const std::string&) {
            (static_cast<T&>(c).*method)();
        };
        return *this;
    }
    ComponentTypeBuilder& entry(const std::string& name, void (T::*method)(std::string)) {
        type_->entries[name] = [method](Component& c, const std::string& arg) {
            (static_cast<T&>(c).*method)(arg);
        };
        return *this;
    }
    ComponentTypeBuilder& entry(const std::string& name, void (T::*method)(const std::string&)) {
        type_->entries[name] = [method](Component& c, const std::string& arg) {
            (static_cast<T&>(c).*method)(arg);
        };
        return *this;
    }

private:
    ComponentType* type_;
};

class ComponentRegistry {
public:
    template <class T> ComponentTypeBuilder<T> add(const std::string& name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = std::type_index(typeid(T));
        type->create = [](GameObject& o) -> Component& {
            return o.addComponent<T>();
        };
        ComponentType& ref = *type;
        byType_[ref.type] = &ref;
        byName_[name] = std::move(type);
        return ComponentTypeBuilder<T>(ref);
    }

    const ComponentType* find(const std::string& name) const;
    const ComponentType* findByType(std::type_index type) const;
    const ComponentType* typeOf(const Component& component) const {
        return findByType(std::type_index(typeid(component)));
    }
    std::vector<std::string> names() const;

    // Fills the marked references of a component.
    void inject(Component& component, DependencyResolver& resolver) const;

    // Calls a named entry point on every component of `object` that has it. Returns
    // how many were called.
    int callEntry(GameObject& object, const std::string& entry, const std::string& argument = {}) const;
    // Calls a named entry point on one component; false when it has none of that name.
    bool callEntry(Component& component, const std::string& entry, const std::string& argument = {}) const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>> byName_;
    std::map<std::type_index, ComponentType*> byType_;
};

} // namespace turf
