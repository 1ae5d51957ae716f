/*
 * Owns the scene's animations in one list, in creation order, and advances them from update. Every
 * kind of tween is reduced to a getter and a setter and ends up in vectorTween, which links the
 * owner and stores the state. A tween appended to a sequence leaves the list at the end of the
 * next update and is kept alive by the sequence, which then plays it.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/SequenceState.h"
#include "platform/tween/TweenState.h"

namespace turf {

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::of(const Component& component) {
    return of(component.scene());
}

TweenManager& TweenManager::of(const Scene& scene) {
    return scene.requireSystem<TweenManager>("tween manager");
}

TweenManager* TweenManager::find(const Scene& scene) {
    return scene.system<TweenManager>();
}

void TweenManager::update(float deltaSeconds) {
    const float dt = deltaSeconds > 0.0f ? deltaSeconds : 0.0f; // also catches NaN
    // By index: callbacks may start tweens, which are appended and wait for the next update.
    const std::size_t count = animations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a callback that starts a tween can make the
        // vector reallocate while this animation is still advancing.
        const std::shared_ptr<detail::Animation> a = animations_[i];
        // Tested for each entry as its turn comes, since an earlier callback may have killed it or
        // put it in a sequence, which would then advance it a second time.
        if (!a->isNested() && a->isRunning()) {
            a->advance(dt);
        }
    }
    // Erased only after the loop, so that the indexes above stay valid.
    std::erase_if(animations_, [](const auto& a) { return a->isNested() || !a->isRunning(); });
}

Tween TweenManager::floatTween(std::function<float()> get, std::function<void(float)> set, float to,
                               float duration, const Component* owner) {
    // The float travels in x; y and z are carried along and ignored by the setter.
    return vectorTween([get = std::move(get)] { return Vec3(get(), 0.0f, 0.0f); },
                       [set = std::move(set)](const Vec3& v) { set(v.x); }, Vec3(to, 0.0f, 0.0f), duration,
                       owner);
}

Tween TweenManager::vectorTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                                const Vec3& to, float duration, const Component* owner) {
    auto state = std::make_shared<detail::TweenState>(std::move(get), std::move(set), to, duration);
    // Without an owner nothing is linked here, and the tween runs on until it ends, is killed or
    // is bound by the caller.
    if (owner != nullptr) {
        state->link(owner->handle());
    }
    animations_.push_back(state);
    return Tween(state);
}

Tween TweenManager::scale(Transform& target, const Vec3& to, float duration) {
    return vectorTween([&target] { return target.localScale(); },
                       [&target](const Vec3& v) { target.setLocalScale(v); }, to, duration, &target);
}

Tween TweenManager::scale(Transform& target, float to, float duration) {
    return scale(target, Vec3(to), duration);
}

Tween TweenManager::moveLocal(Transform& target, const Vec3& to, float duration) {
    return vectorTween([&target] { return target.localPosition(); },
                       [&target](const Vec3& v) { target.setLocalPosition(v); }, to, duration, &target);
}

Tween TweenManager::move(Transform& target, const Vec3& to, float duration) {
    return vectorTween([&target] { return target.position(); },
                       [&target](const Vec3& v) { target.setPosition(v); }, to, duration, &target);
}

Tween TweenManager::fade(Fadable& target, float to, float duration) {
    // The lambdas keep a reference to the target. The cast gives null when the target is not a
    // component; the tween is then unbound, and the target must outlive it.
    return floatTween([&target] { return target.alpha(); }, [&target](float v) { target.setAlpha(v); }, to,
                      duration, dynamic_cast<const Component*>(&target));
}

Tween TweenManager::fill(Fillable& target, float to, float duration) {
    return floatTween([&target] { return target.fillAmount(); },
                      [&target](float v) { target.setFillAmount(v); }, to, duration,
                      dynamic_cast<const Component*>(&target));
}

Tween TweenManager::value(float from, float to, float duration, std::function<void(float)> setter) {
    // The start is always given, so the getter is never asked.
    Tween tween = floatTween([from] { return from; }, std::move(setter), to, duration, nullptr);
    // Runs the setter right here, before the caller receives the tween, so whatever it touches
    // must already be usable.
    tween.from(from);
    return tween;
}

Sequence TweenManager::sequence() {
    auto state = std::make_shared<detail::SequenceState>();
    animations_.push_back(state);
    return Sequence(state);
}

void TweenManager::killAll() {
    // Leaves the list itself alone, so a callback may call this during update without upsetting
    // its loop.
    for (const auto& a : animations_) {
        a->kill();
    }
}

std::size_t TweenManager::runningCount() const {
    // Counted rather than taken from the list's size, because ended entries stay until the next
    // update.
    return static_cast<std::size_t>(std::count_if(animations_.begin(), animations_.end(), [](const auto& a) {
        return !a->isNested() && a->isRunning();
    }));
}

} // namespace turf
