#pragma once
// The scene's dependency-injection container: single-instance bindings by type, filling
// of the references that component types mark with `inject`, and creation of objects
// from templates with their references filled. Lives as long as its scene.

#include <map>
#include <typeindex>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/Prefab.h"

namespace turf {

class Scene;

class DiContainer final : public SceneSystem, public DependencyResolver {
public:
    DiContainer(Scene& scene, const ComponentRegistry& registry) : scene_(&scene), registry_(&registry) {}

    // Binds `instance` as the single instance of T. A null instance binds nothing.
    template <class T> void bindInstance(T* instance) {
        if (instance != nullptr) {
            bindings_[std::type_index(typeid(T))] = Ref<Component>(dynamic_cast<Component*>(instance));
        }
    }
    // Binds `instance` as the single instance of its own dynamic type, for a binder that
    // cannot name that type. A null instance binds nothing.
    void bindInstanceOfOwnType(Component* instance) {
        if (instance != nullptr) {
            bindings_[std::type_index(typeid(*instance))] = Ref<Component>(instance);
        }
    }
    template <class T> T* tryResolve() const { return dynamic_cast<T*>(resolve(std::type_index(typeid(T)))); }

    Component* resolve(std::type_index type) const override;
    DiContainer* container() override { return this; }
    void inject(Component& component) { registry_->inject(component, *this); }

    // Creates a template instance at a world position and rotation under an optional
    // parent; its references are injected before its creation steps run. Null (with a
    // logged error) when the template is missing or cannot be built.
    GameObject* instantiate(const TemplateDef* def, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    template <class T>
    T* instantiate(const Prefab<T>& prefab, const Vec3& position, const Quat& rotation,
                   Transform* parent = nullptr) {
        GameObject* root = instantiate(prefab.def.get(), position, rotation, parent);
        return root == nullptr ? nullptr : componentOf<T>(*root);
    }
    // Under `parent`, at the parent's position and rotation.
    template <class T> T* instantiate(const Prefab<T>& prefab, Transform& parent) {
        return instantiate(prefab, parent.position(), parent.rotation(), &parent);
    }

private:
    template <class T> static T* componentOf(GameObject& root) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return &root;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return &root.transform();
        } else {
            return root.getComponent<T>();
        }
    }

    Scene* scene_;
    const ComponentRegistry* registry_;
    std::map<std::type_index, Ref<Component>> bindings_;
};

// A component that registers bindings when the scene is set up, before any creation step.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;
    DiContainer& Container() const { return *container_; }

private:
    friend class SceneSetup;
    DiContainer* container_ = nullptr;
};

} // namespace turf
