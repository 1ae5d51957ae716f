/*
 * Models each wheel as a ray cast down from its mount, with a spring, a damper and tyre friction
 * acting where the ray hits. A step first probes all wheels, then counts the grounded ones per
 * body, then computes impulses from the still unchanged body velocities, and applies them last.
 * Wheels off the ground keep spinning on motor and brake torque alone.
 */
#include "platform/physics/detail/WheelSync.h"

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/RayQuery.h"
#include "platform/scene/Transform.h"

namespace turf::detail {

namespace {

// Rolling speeds under this count as this when the sideways slip is worked out, so that
// a car at (nearly) rest still grips instead of dividing by nothing.
constexpr float kMinSlipSpeed = 1.0f;
constexpr float kRadPerSecToRpm = 60.0f / (2.0f * glm::pi<float>());

// The impulse, along `direction` at `point`, that brings the body's speed there along
// that direction to 0, shared out among `sharing` wheels.
float stoppingImpulse(const btRigidBody& body, const Vec3& point, const Vec3& direction, float speed,
                      int sharing) {
    // The denominator is the speed change per unit of impulse at that point, rotation included. At
    // speed 2 with denominator 0.001 and four wheels, each gives -500.
    const float denominator = body.computeImpulseDenominator(toBt(point), toBt(direction));
    return denominator > 0.0f ? -speed / denominator / static_cast<float>(sharing) : 0.0f;
}

float wrapDegrees(float degrees) {
    // fmod keeps the sign of its argument, so -30 stays -30 and is then lifted to 330.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

} // namespace

WheelSync::WheelSync(BodySync& bodies) : bodies_(bodies) {}

void WheelSync::add(WheelCollider& wheel) {
    wheels_[wheel.order_] = &wheel;
}

void WheelSync::remove(const WheelCollider& wheel) {
    wheels_.erase(wheel.order_);
}

void WheelSync::apply(float dt) {
    contacts_.clear();
    for (auto& [order, wheel] : wheels_) {
        contacts_.push_back(probe(*wheel));
    }
    // Without this count each wheel would cancel the whole body's speed alone, and four of them
    // would overshoot fourfold.
    for (Contact& c : contacts_) {
        for (const Contact& other : contacts_) {
            if (&other != &c && other.grounded && other.body == c.body) {
                ++c.sharing;
            }
        }
    }
    for (Contact& c : contacts_) {
        WheelCollider& w = *c.wheel;
        w.grounded_ = c.grounded;
        if (c.grounded) {
            work(c, dt);
        } else {
            // With nothing under it the wheel hangs at full travel.
            w.suspensionLength_ = w.suspensionDistance_;
            w.sidewaysSlip_ = 0.0f;
            spinInTheAir(w, dt);
        }
        // One rpm is 6 degrees per second, so 100 rpm over 0.02 s turns the wheel 12 degrees.
        w.spinDegrees_ = wrapDegrees(w.spinDegrees_ + w.rpm_ * 6.0f * dt);
    }
    // Only now: a wheel's push turns the body, which would change what the next one sees.
    for (const Contact& c : contacts_) {
        if (c.grounded) {
            c.body->applyImpulse(toBt(c.impulse), toBt(c.point) - c.body->getCenterOfMassPosition());
        }
    }
}

WheelSync::Contact WheelSync::probe(WheelCollider& wheel) const {
    Contact c;
    c.wheel = &wheel;
    const Rigidbody* rb = wheel.attachedRigidbody();
    const BodyEntry* entry = rb != nullptr && !rb->isKinematic() ? bodies_.entryOf(*rb) : nullptr;
    // A wheel without a dynamic body stays ungrounded, so the null body pointer is never used by
    // the later passes.
    if (entry == nullptr || !entry->body) {
        return c;
    }
    c.body = entry->body.get();
    const Transform& t = wheel.transform();
    const Vec3 mount = t.position();
    const Vec3 down = t.rotation() * -math::kUp;
    // The ray spans the full travel plus the radius, so it ends at the bottom of a fully extended
    // wheel.
    const float reach = wheel.suspensionDistance_ + wheel.radius_;
    QueryFilter filter{LayerMask::everything(), false, c.body};
    const auto hit = castRay(bodies_.index(), mount, mount + down * reach, filter);
    if (!hit) {
        return c;
    }
    c.grounded = true;
    c.point = hit->point;
    c.normal = hit->normal;
    // With travel 0.3 and radius 0.4, a hit at 0.55 leaves a length of 0.15; a hit nearer than the
    // radius counts as fully compressed.
    c.length = math::clamp(hit->distance - wheel.radius_, 0.0f, wheel.suspensionDistance_);
    return c;
}

void WheelSync::work(Contact& c, float dt) const {
    WheelCollider& w = *c.wheel;
    btRigidBody& body = *c.body;
    const Quat rotation = w.transform().rotation();
    const Vec3 up = rotation * math::kUp;
    const btVector3 arm = toBt(c.point) - body.getCenterOfMassPosition();
    const Vec3 velocity = toGlm(body.getVelocityInLocalPoint(arm));

    const float compression = w.suspensionDistance_ - c.length;
    const float compressionSpeed = -glm::dot(velocity, up);
    // The floor at 0 keeps a fast rebound, where the damper term is negative, from pulling the
    // body down.
    const float load =
        glm::max(0.0f, w.suspensionSpring_ * compression + w.suspensionDamper_ * compressionSpeed);

    Vec3 forward = rotation * math::angleAxis(w.steerAngle, math::kUp) * math::kForward;
    // Removes the part along the ground normal, so that tyre forces act within the contact plane.
    forward = math::normalizedOrZero(forward - c.normal * glm::dot(forward, c.normal));
    const Vec3 side = math::normalizedOrZero(glm::cross(c.normal, forward));
    const float rolling = glm::dot(velocity, forward);
    const float sliding = glm::dot(velocity, side);

    const float slip = sliding / glm::max(glm::abs(rolling), kMinSlipSpeed);
    const float grip = w.sidewaysFriction_.evaluate(slip) * w.sidewaysFriction_.stiffness * load * dt;
    // Cancels the sideways slide but no more than the grip allows, so friction cannot push the
    // body past rest.
    const float across = math::clamp(stoppingImpulse(body, c.point, side, sliding, c.sharing), -grip, grip);

    const float drive = w.motorTorque / w.radius_ * dt;
    const float resistance = (glm::abs(w.brakeTorque) / w.radius_ + w.rollingResistance_ * load) * dt;
    // Brakes and rolling resistance aim for standstill after the motor's share, within their
    // limit. With stopping impulse -30, drive 10 and resistance 25, hold is -25 and the sum -15.
    const float hold = math::clamp(stoppingImpulse(body, c.point, forward, rolling, c.sharing) - drive,
                                   -resistance, resistance);
    const float traction = w.forwardFriction_.extremumValue * w.forwardFriction_.stiffness * load * dt;
    // The tyre can pass on only what its load supports, so a wheel with no load neither drives nor
    // brakes.
    const float along = math::clamp(drive + hold, -traction, traction);

    c.impulse = up * (load * dt) + forward * along + side * across;

    w.suspensionLength_ = c.length;
    w.sidewaysSlip_ = slip;
    // On the ground the rpm follows the body's speed, not the torque: 10 m/s on a radius of 0.5 is
    // 20 rad/s, about 191 rpm.
    w.rpm_ = rolling / w.radius_ * kRadPerSecToRpm;
}

void WheelSync::spinInTheAir(WheelCollider& w, float dt) {
    // Moment of inertia of a solid disc, half the mass times the radius squared; mass and radius
    // must be non-zero for the divisions below.
    const float inertia = 0.5f * w.mass_ * w.radius_ * w.radius_;
    float spin = w.rpm_ / kRadPerSecToRpm + w.motorTorque / inertia * dt;
    // Braking comes after the motor and stops at zero, so it cannot reverse the spin.
    spin = math::moveTowards(spin, 0.0f, glm::abs(w.brakeTorque) / inertia * dt);
    w.rpm_ = spin * kRadPerSecToRpm;
}

} // namespace turf::detail
