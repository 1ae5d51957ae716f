#pragma once
// Internal: the wheels of a world. Before each simulation step it casts every wheel's
// ray and pushes the wheel's body with its suspension and tyre (see WheelCollider.h), then
// writes back what the wheel reports (grounded, rpm, slip, suspension length). Includes
// Bullet.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/physics/detail/BodySync.h"

namespace turf {
class WheelCollider;
}

namespace turf::detail {

class WheelSync {
public:
    // Borrowed; must outlive this.
    explicit WheelSync(BodySync& bodies);

    void add(WheelCollider& wheel);
    void remove(const WheelCollider& wheel);
    const std::map<std::uint64_t, WheelCollider*>& wheels() const { return wheels_; }

    // Before a step of `dt` seconds, with the bodies already synced to their transforms.
    void apply(float dt);

private:
    // One wheel's part in a step, worked out before any impulse is applied, so that the
    // order of the wheels does not matter.
    struct Contact {
        WheelCollider* wheel = nullptr;
        btRigidBody* body = nullptr;
        bool grounded = false;
        Vec3 point{0.0f};
        Vec3 normal{0.0f};
        float length = 0.0f; // of the suspension
        int sharing = 1;     // grounded wheels on the same body
        Vec3 impulse{0.0f};  // on the body, at `point`
    };

    Contact probe(WheelCollider& wheel) const;
    // Works out the wheel's impulse and what it reports.
    void work(Contact& c, float dt) const;
    static void spinInTheAir(WheelCollider& wheel, float dt);

    BodySync& bodies_;
    std::map<std::uint64_t, WheelCollider*> wheels_; // by creation order
    std::vector<Contact> contacts_;                  // reused every step
};

} // namespace turf::detail
