#pragma once
// Internal: what the tween manager runs. A tween or a sequence, its loops, the objects
// it is bound to and its completion callbacks. Game code holds Tween, Sequence or
// TweenHandle instead.

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/tween/LoopType.h"

namespace turf::detail {

// Frame times are floats: three frames of 0.1 s add up to a hair less than 0.3 s. An end
// this close counts as reached, so a tween does not need an extra frame to finish.
inline constexpr double kTimeEpsilon = 1e-5;

class Animation {
public:
    virtual ~Animation() = default;

    // Moves on by `deltaSeconds` of game time; only called while isRunning().
    virtual void advance(float deltaSeconds) = 0;

    // Running: not killed, not finished, every bound object still alive.
    bool isRunning() const { return !killed_ && !finished_ && targetsAlive(); }
    // Running and, inside a sequence, the sequence is running too.
    bool isActive() const;
    void kill() { killed_ = true; }
    bool isKilled() const { return killed_; }

    // Stops silently once the object behind `id` is destroyed.
    void link(HandleId id) { links_.push_back(id); }
    bool linksAlive() const;

    void setLoops(int count, LoopType type);
    int loops() const { return loops_; } // -1: endless
    LoopType loopType() const { return loopType_; }
    void addOnComplete(std::function<void()> callback) { onComplete_.push_back(std::move(callback)); }

    // Inside a sequence the sequence drives the animation; the manager leaves it alone.
    bool isNested() const { return nested_; }
    void setParent(std::weak_ptr<const Animation> parent) {
        parent_ = std::move(parent);
        nested_ = true;
    }

protected:
    virtual bool targetsAlive() const { return linksAlive(); }
    // Marks the animation finished and runs its completion callbacks.
    void finish();
    // Runs the completion callbacks without finishing (a tween inside a looping sequence
    // completes once per pass).
    void runOnComplete();

    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;

private:
    std::vector<HandleId> links_;
    std::vector<std::function<void()>> onComplete_;
    std::weak_ptr<const Animation> parent_;
    bool nested_ = false;
    bool killed_ = false;
    bool finished_ = false;
};

} // namespace turf::detail
