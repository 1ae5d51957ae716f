#pragma once
// A handle to a running tween or sequence: stop it, or ask whether it still runs.
// Copyable and cheap; it never keeps the animation alive. An empty handle, or one whose
// animation has completed, been killed, lost its target or ended with its scene, reads
// as inactive, and killing it does nothing.

#include <memory>

namespace turf {

namespace detail {
class Animation;
}

class TweenHandle {
public:
    TweenHandle() = default;

    // Stops at once, where it is, without running completion callbacks.
    void kill();
    bool isActive() const;

protected:
    explicit TweenHandle(std::weak_ptr<detail::Animation> animation) : animation_(std::move(animation)) {}
    std::shared_ptr<detail::Animation> animation() const { return animation_.lock(); }

private:
    std::weak_ptr<detail::Animation> animation_;
};

} // namespace turf
