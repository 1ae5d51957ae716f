#pragma once
// The scene's tweens: animations of a transform's scale or position, of an image's
// alpha or fill amount, or of any float through a setter, advanced in game time by the
// frame function after the timed sequences. Each one has a duration, an easing curve,
// an optional start value that is applied at once, loops, a delay and completion
// callbacks (see Tween); sequences chain them (see Sequence).
//
// Starting a tween never stops another one, on the same target or elsewhere: overlapping
// tweens all run, and whichever was started last writes last in a frame. A tween bound
// to a target stops silently when the target is destroyed; all tweens end with their
// scene. Tweens keep running on inactive objects.
//
//   TweenManager::of(*this).fade(*damageImage, 1.0f, appearTime).from(0.0f).ease(appearEase)
//       .onComplete([this] {
//           TweenManager::of(*this).fade(*damageImage, 0.0f, appearTime).from(1.0f).ease(appearEase);
//       });

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/SceneSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweenable.h"

namespace turf {

class Component;
class Scene;
class Transform;

namespace detail {
class Animation;
}

class TweenManager final : public SceneSystem {
public:
    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the component's scene, or of the scene, which must have one (every
    // scene set up with registerTween does): throws std::logic_error naming the scene
    // otherwise.
    static TweenManager& of(const Component& component);
    static TweenManager& of(const Scene& scene);
    // The manager of a scene; null when the scene has none.
    static TweenManager* find(const Scene& scene);

    // Advances every running tween by `deltaSeconds` of game time and drops the finished
    // ones. Tweens started during the update (by callbacks) begin with the next one.
    void update(float deltaSeconds);

    // Local scale of `target`, to a vector or to the same value on all three axes.
    Tween scale(Transform& target, const Vec3& to, float duration);
    Tween scale(Transform& target, float to, float duration);
    // Position of `target` in its parent's space, or in world space.
    Tween moveLocal(Transform& target, const Vec3& to, float duration);
    Tween move(Transform& target, const Vec3& to, float duration);
    // Alpha or fill amount. Bound to the target when it is a component.
    Tween fade(Fadable& target, float to, float duration);
    Tween fill(Fillable& target, float to, float duration);
    // A float from `from` to `to` through `setter`; `from` is written at once. Bound to
    // nothing: use bindTo for what the setter touches.
    Tween value(float from, float to, float duration, std::function<void(float)> setter);

    Sequence sequence();

    // Stops every tween and sequence of the scene without callbacks.
    void killAll();
    // Tweens and sequences that are still running (a tween inside a sequence counts as
    // part of it).
    std::size_t runningCount() const;

private:
    Tween floatTween(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                     const Component* owner);
    Tween vectorTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                      float duration, const Component* owner);

    std::vector<std::shared_ptr<detail::Animation>> animations_;
};

} // namespace turf
