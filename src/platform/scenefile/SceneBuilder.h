#pragma once
// Builds scene objects from parsed definitions, inside a creation batch: all objects and
// components first, then every field, then `beforeCreate` (installers, injection), then
// the creation steps.

#include <functional>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scenefile/SceneDef.h"

namespace turf {

class Scene;
class GameObject;
class Transform;
class Component;

using BeforeCreate = std::function<void(const std::vector<Component*>&)>;

class SceneBuilder {
public:
    // All root objects of a scene file; returns the roots.
    static std::vector<GameObject*> build(const SceneDef& def, Scene& scene,
                                          const BeforeCreate& beforeCreate);
    // One instance of a template at a world position and rotation, under an optional parent.
    static GameObject& instantiate(const TemplateDef& def, Scene& scene, const Vec3& position,
                                   const Quat& rotation, Transform* parent, const BeforeCreate& beforeCreate);
    // Objects and fields only, without closing a batch (used to check templates).
    static std::vector<GameObject*> buildObjects(const SceneDef& def, Scene& scene, Transform* parent);
};

} // namespace turf
