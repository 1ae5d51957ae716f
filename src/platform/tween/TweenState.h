#pragma once
// Internal: one tween. Its value is a Vec3 (a float tween uses x only), read from and
// written to its target through a getter and a setter.

#include <functional>

#include "platform/math/MathUtil.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

namespace turf::detail {

class TweenState final : public Animation {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;

    TweenState(Getter get, Setter set, const Vec3& end, float duration);

    // Sets the start value and writes it to the target at once.
    void setFrom(const Vec3& start);
    void setEase(Ease ease) { ease_ = ease; }
    void setDelay(float seconds);

    void advance(float deltaSeconds) override;

    // Seconds from creation to the end of the last loop. Inside a sequence an endless
    // tween counts as one loop.
    double runLength() const;
    // Puts the target where the tween is `time` seconds after its creation (delay
    // included). `pass` > 0 shifts the values by that many runs, for a sequence that
    // loops incrementally.
    void goTo(double time, int pass);
    // Runs the completion callbacks of a tween inside a sequence, once per pass.
    void passCompleted() { runOnComplete(); }

private:
    int runLoops() const { return loops_ < 0 && isNested() ? 1 : loops_; }
    Vec3 valueAt(double playTime) const;

    Getter get_;
    Setter set_;
    Vec3 start_{0.0f};
    Vec3 end_;
    bool hasStart_ = false;
    float duration_;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    double elapsed_ = 0.0;
};

} // namespace turf::detail
