#pragma once
// The UI of one scene: routes the frame's pointer actions to the pointer handlers
// (buttons, joysticks, touch areas) under them. The frame function calls it in its
// input step, right after Input::beginFrame():
//   UiSystem::of(scene).processInput(input);

#include <map>
#include <span>
#include <vector>

#include "platform/input/PointerAction.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace turf {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Input;
class Scene;

class UiSystem final : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : scene_(&scene) {}

    // The UI system of a scene (or of a component's scene), which must have one (every
    // scene set up with registerUi does): throws std::logic_error naming the scene
    // otherwise.
    static UiSystem& of(const Scene& scene);
    static UiSystem& of(const Component& component);
    // The UI system of a scene; null when the scene has none.
    static UiSystem* find(const Scene& scene);

    // This frame's pointer actions of the input, in order.
    void processInput(const Input& input);
    void dispatch(std::span<const PointerAction> actions);

    // The topmost raycast-target graphic under a screen point (pixels, bottom left).
    Graphic* raycast(Vec2 screenPoint) const;
    // The object whose handlers took the press of this pointer; null when none did.
    GameObject* pressTarget(int pointerId) const;
    // Forgets every press without telling the handlers.
    void cancelAll() { presses_.clear(); }

    // Root canvases that are active and enabled, in draw order. The scene is walked for
    // them only after a canvas was switched on or off or re-sorted (or destroyed), not
    // every frame: a canvas moved elsewhere in the hierarchy while it stays on keeps its
    // place among canvases of the same sorting order until then.
    const std::vector<Canvas*>& rootCanvases();
    // Called by canvases when they switch on or off or change their sorting order.
    void canvasesChanged() { canvasesStale_ = true; }

private:
    struct Press {
        Ref<GameObject> target;
        Vec2 pressPosition{0.0f};
        Vec2 lastPosition{0.0f};
    };

    bool canvasesStillShown() const;

    Scene* scene_;
    std::map<int, Press> presses_;
    std::vector<Canvas*> canvases_;
    std::vector<Ref<Canvas>> canvasRefs_; // the same, checked for destroyed ones
    bool canvasesStale_ = true;
};

} // namespace turf
