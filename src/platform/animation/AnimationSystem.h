#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/RunList.h"
#include "platform/scene/SceneSystem.h"

namespace turf {

class Animator;

// Steps the Animators of one scene. Every Animator joins the system of its scene when it
// is created, and is stepped while it is active and enabled; the frame function calls
// update once per frame, after the frame steps.
class AnimationSystem final : public SceneSystem {
public:
    void add(Animator& animator);
    // An animator switched on or off (its onEnable and onDisable).
    void setRunning(Animator& animator, bool running);
    // Advances every active and enabled Animator, in the order they were created. Animators
    // created during the update wait for the next one.
    void update(float deltaTime);
    std::size_t animatorCount() const;

private:
    std::vector<Ref<Animator>> animators_;
    RunList running_;
    std::uint64_t newest_ = 0; // creation order of the last animator that joined
};

} // namespace turf
