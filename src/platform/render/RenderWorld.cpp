/*
 * Keeps the lists of live render components that the renderer reads each frame. Components enter
 * and leave through add and remove, and adopt registers a whole object tree at once. Changes to
 * the static renderers also raise a version number, which tells holders of merged batches to
 * rebuild.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>
#include <functional>

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailEmitter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace turf {

RenderWorld::RenderWorld() {
    static std::uint64_t counter = 0;
    id_ = ++counter;
}

RenderWorld* RenderWorld::find(const Scene& scene) {
    return scene.system<RenderWorld>();
}

// Bumps the version even if the renderer is already listed; that costs a rebuild at most.
void RenderWorld::add(MeshRenderer& r) {
    if (r.isStatic()) {
        static_.add(&r);
        staticChanged();
    } else {
        moving_.add(&r);
    }
}

void RenderWorld::remove(MeshRenderer& r) {
    // Looked up in both: the flag may have changed while it was live.
    if (static_.where.contains(&r)) {
        static_.remove(&r);
        staticChanged();
    }
    moving_.remove(&r);
}

namespace {
template <class T> void addOnce(std::vector<T*>& list, T* item) {
    // A linear search that keeps insertion order, which matters: the renderer takes the first
    // light as the sun and draws cameras of equal depth in list order.
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}
} // namespace

void RenderWorld::add(Camera& c) {
    addOnce(cameras_, &c);
}

void RenderWorld::remove(Camera& c) {
    std::erase(cameras_, &c);
}

void RenderWorld::add(Light& l) {
    addOnce(lights_, &l);
}

void RenderWorld::remove(Light& l) {
    std::erase(lights_, &l);
}

// Registering something already listed adds no second entry. Nothing is taken out of the old
// scene's world here.
void RenderWorld::adopt(GameObject& root) {
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        for (const auto& owned : o.components()) {
            Component* c = owned.get();
            // Skips only this component; the children are still visited below and judged on their
            // own state.
            if (!c->isActiveAndEnabled()) {
                continue;
            }
            if (auto* r = dynamic_cast<MeshRenderer*>(c)) {
                add(*r);
            } else if (auto* cam = dynamic_cast<Camera*>(c)) {
                add(*cam);
            } else if (auto* l = dynamic_cast<Light*>(c)) {
                add(*l);
            } else if (auto* p = dynamic_cast<ParticleSystem*>(c)) {
                add(*p);
            } else if (auto* t = dynamic_cast<TrailEmitter*>(c)) {
                add(*t);
            } else if (auto* b = dynamic_cast<BlobShadow*>(c)) {
                add(*b);
            }
        }
        for (Transform* child : o.transform().children()) {
            visit(child->gameObject());
        }
    };
    visit(root);
}

} // namespace turf
