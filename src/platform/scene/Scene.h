#pragma once
// A scene owns its game objects (and through them their components) and its systems.
// It drives the components' call moments; the engine's frame function decides when.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RunList.h"
#include "platform/scene/SceneSystem.h"

namespace turf {

class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The path or name the scene was loaded from; used by reloads.
    const std::string& source() const { return source_; }
    void setSource(std::string source) { source_ = std::move(source); }
    Runtime& runtime() const { return *runtime_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Destruction is deferred to the end of the frame (flushDestroyed); until then the
    // object stays readable and its handles valid. Children go with their parent.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // For an object made by the creation batch now running its creation steps, that only
    // that batch's components know of (a part a component chose not to use): it goes as
    // soon as those steps are over, before anything else sees it, so a scene that spawns
    // many such objects in one frame never holds them all at once. Refs to it then read
    // empty. Any other object is destroyed as by destroy().
    void discard(GameObject& object);

    // Components created while a creation batch is open wait; closing the outermost
    // batch runs `beforeCreate` over them (installers, injection), then their creation
    // steps in creation order. Outside a batch a new component is injected and created
    // at once (objects spawned at run time).
    void beginCreationBatch();
    void endCreationBatch(const std::function<void(const std::vector<Component*>&)>& beforeCreate = {});
    // Called for every component created outside a batch, before its creation step.
    void setInjector(std::function<void(Component&)> injector) { injector_ = std::move(injector); }

    // Call moments, in the order the frame function runs them.
    void runStarts();
    void fixedUpdate();
    void update();
    void runDeferred(float deltaTime);
    void lateUpdate();
    void flushDestroyed();
    void broadcastApplicationPause(bool paused);
    void broadcastApplicationQuit();

    // Lookup.
    GameObject* find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> rootObjects() const;
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t != nullptr && (includeInactive || c->isActiveAndEnabled())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t != nullptr && (includeInactive || c->isActiveAndEnabled())) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Systems.
    template <class T, class... A> T& addSystem(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        systemIndex_[std::type_index(typeid(T))] = owned.get();
        systems_.push_back(std::move(owned));
        return ref;
    }
    template <class T> T* system() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // The system T, which this scene must have: scene set-up adds every registered
    // module's systems, so a missing one is a set-up fault. Throws std::logic_error
    // naming the scene and `what` (e.g. "physics world").
    template <class T> T& requireSystem(std::string_view what) const {
        if (T* s = system<T>()) {
            return *s;
        }
        missingSystem(what);
    }

    // Deferred work (see Component::after, invoke, invokeRepeating).
    void schedule(Component& owner, std::string name, float delay, float repeatRate,
                  std::function<void()> action);
    void scheduleWhen(Component& owner, std::function<bool()> condition, std::function<void()> action);
    void cancelScheduled(const Component& owner, const std::string* name);
    bool isScheduled(const Component& owner, const std::string& name) const;

    // Moves a surviving root object from another scene into this one.
    void adopt(std::unique_ptr<GameObject> object);
    std::vector<std::unique_ptr<GameObject>> releaseSurvivors();

private:
    [[noreturn]] void missingSystem(std::string_view what) const;

    friend class GameObject;
    friend class Component;
    void componentAttached(Component& component);
    void createComponent(Component& component);
    // Switches a component's live state, keeping the lists in step, then calls
    // onEnable or onDisable.
    void setLive(Component& component, bool live);
    // Puts the component into, or takes it out of, the lists of running components and
    // of components to start, after its started or live state changed.
    void refreshRunning(Component& component);
    void setRunning(Component& component, bool running);
    void destroyNow(GameObject& object);
    void runCreationSteps(const std::vector<Ref<Component>>& batch, std::uint64_t from);
    // Destroys what was discarded since entry `from` of the list.
    void releaseDiscarded(std::size_t from);
    void markForDestroy(GameObject& object);
    static void detachTree(GameObject& object);

    struct Scheduled {
        HandleId owner;
        std::string name;
        double due = 0;
        float repeatRate = 0;
        std::function<void()> action;
        std::function<bool()> condition;
        bool cancelled = false;
    };

    Runtime* runtime_;
    std::string name_;
    std::string source_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // creation order
    std::uint64_t nextOrder_ = 1;
    // Live components not started yet; each waits here once, until it starts or stops
    // being live (it comes back when it is live again).
    std::vector<Ref<Component>> pendingStart_;
    RunList updates_;
    RunList fixedUpdates_;
    RunList lateUpdates_;
    std::vector<Component*> batch_;
    int batchDepth_ = 0;
    // The creation order of the first component of the outermost open batch, and of the
    // batch whose creation steps are running (0 when none is); what discard() may take.
    std::uint64_t batchFrom_ = 0;
    std::uint64_t creatingFrom_ = 0;
    std::vector<Ref<GameObject>> discarded_;
    std::function<void(Component&)> injector_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::shared_ptr<Scheduled>> scheduled_;
    double clock_ = 0;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
    bool tearingDown_ = false;
};

} // namespace turf
