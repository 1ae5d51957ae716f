#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace turf {

class Animator;

// Steps the Animators of one scene. Every Animator joins the system of its scene when it
// is created; the frame function calls update once per frame, after the frame steps.
class AnimationSystem final : public SceneSystem {
public:
    void add(Animator& animator);
    // Advances every active and enabled Animator, in the order they were created. Animators
    // created during the update wait for the next one.
    void update(float deltaTime);
    std::size_t animatorCount() const;

private:
    std::vector<Ref<Animator>> animators_;
};

} // namespace turf
