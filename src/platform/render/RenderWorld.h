#pragma once
// What a scene holds for the renderer to draw, kept up to date by the components
// themselves as they are switched on and off, so that drawing a frame never searches
// the scene. Added to every scene by the render module; hand-built test scenes may have
// none (their components then register nowhere and nothing is drawn).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace turf {

class BlobShadow;
class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleSystem;
class Scene;
class TrailEmitter;

class RenderWorld final : public SceneSystem {
public:
    RenderWorld();
    // The scene's world; null when it has none.
    static RenderWorld* find(const Scene& scene);
    // Unique for the life of the process (a new scene's world is never taken for the last).
    std::uint64_t id() const { return id_; }

    // Live (active and enabled) components of each kind, in no particular order except
    // cameras and lights, which keep the order they were switched on in.
    const std::vector<MeshRenderer*>& movingRenderers() const { return moving_.items; }
    const std::vector<MeshRenderer*>& staticRenderers() const { return static_.items; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_.items; }
    const std::vector<TrailEmitter*>& trails() const { return trails_.items; }
    const std::vector<BlobShadow*>& blobShadows() const { return blobs_.items; }

    // Grows whenever the set of static renderers or what they draw with changes; a merged
    // batch built at one value is out of date at any other.
    std::uint64_t staticVersion() const { return staticVersion_; }
    void staticChanged() { ++staticVersion_; }

    // Called by the components as they go live and stop.
    void add(MeshRenderer& r);
    void remove(MeshRenderer& r);
    void add(Camera& c);
    void remove(Camera& c);
    void add(Light& l);
    void remove(Light& l);
    void add(ParticleSystem& p) { particles_.add(&p); }
    void remove(ParticleSystem& p) { particles_.remove(&p); }
    void add(TrailEmitter& t) { trails_.add(&t); }
    void remove(TrailEmitter& t) { trails_.remove(&t); }
    void add(BlobShadow& b) { blobs_.add(&b); }
    void remove(BlobShadow& b) { blobs_.remove(&b); }

    // Registers the live components of an object tree that moved in from another scene.
    void adopt(GameObject& root);

    // For a component's onEnable and onDisable: registers with its scene's world, if any.
    template <class T> static void join(T& component) {
        if (RenderWorld* world = find(component.scene())) {
            world->add(component);
        }
    }
    template <class T> static void leave(T& component) {
        if (RenderWorld* world = find(component.scene())) {
            world->remove(component);
        }
    }

private:
    // Unordered, with constant-time removal: a scene of thousands of static renderers
    // switches them all off when it unloads.
    template <class T> struct Set {
        std::vector<T*> items;
        std::unordered_map<T*, std::size_t> where;
        void add(T* item) {
            if (where.emplace(item, items.size()).second) {
                items.push_back(item);
            }
        }
        void remove(T* item) {
            auto it = where.find(item);
            if (it == where.end()) {
                return;
            }
            const std::size_t at = it->second;
            where.erase(it);
            if (at + 1 != items.size()) {
                items[at] = items.back();
                where[items[at]] = at;
            }
            items.pop_back();
        }
    };

    Set<MeshRenderer> moving_;
    Set<MeshRenderer> static_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    Set<ParticleSystem> particles_;
    Set<TrailEmitter> trails_;
    Set<BlobShadow> blobs_;
    std::uint64_t staticVersion_ = 0;
    std::uint64_t id_;
};

} // namespace turf
