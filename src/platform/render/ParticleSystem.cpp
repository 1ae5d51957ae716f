/*
 * Moves, ages and emits particles on the CPU. onUpdate() hands the frame time to simulate(), which
 * first advances the particles already out and removes the expired ones, then emits new ones
 * through emitOne(), so a new particle first moves on the next step. play() and each looped cycle
 * begin with a burst from emit(). Emission and playback are separate states: without looping,
 * emitting_ ends with the cycle and playing_ with the last particle, while stop() ends both at
 * once.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace turf {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;
} // namespace

float ParticleSystem::random01() {
    // xorshift32: effects keep their own stream so they never disturb the game's seeded one.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits over 2^24 fit a float exactly, so the result stays below 1. The state must
    // not be 0, since xorshift would then yield only zeros.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::onEnable() {
    RenderWorld::join(*this);
    havePreviousOrigin_ = false;
    if (playOnAwake) {
        // No new burst when the system was still emitting as it was disabled: onDisable() leaves
        // that state alone and play() then returns early.
        play();
    }
}

void ParticleSystem::onDisable() {
    RenderWorld::leave(*this);
}

void ParticleSystem::play() {
    if (emitting_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
    havePreviousOrigin_ = false;
    emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) {
        particles_.clear();
    }
}

void ParticleSystem::emit(int count) {
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    for (int i = 0; i < count; ++i) {
        emitOne(origin, rotation);
    }
}

void ParticleSystem::emitOne(const Vec3& origin, const Quat& rotation) {
    // Particles over the limit are dropped, not saved for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    Vec3 offset(0.0f);
    Vec3 direction = math::kUp;
    switch (shape) {
    case Shape::Cone: {
        const float around = random01() * kTwoPi;
        // The root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
        // which encloses a quarter of the area.
        const float r = shapeRadius * std::sqrt(random01());
        offset = {std::cos(around) * r, 0.0f, std::sin(around) * r};
        const float tilt = std::clamp(shapeAngle, 0.0f, 180.0f) * math::kDeg2Rad * std::sqrt(random01());
        const float spin = random01() * kTwoPi;
        direction = {std::sin(tilt) * std::cos(spin), std::cos(tilt), std::sin(tilt) * std::sin(spin)};
        break;
    }
    case Shape::Sphere: {
        const float z = random01() * 2.0f - 1.0f;
        const float around = random01() * kTwoPi;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(around), z, ring * std::sin(around)};
        // Cube root for even filling by volume: a draw of 0.125 gives half the radius.
        offset = direction * (shapeRadius * std::cbrt(random01()));
        break;
    }
    case Shape::Box:
        offset = {(random01() - 0.5f) * shapeSize.x, (random01() - 0.5f) * shapeSize.y,
                  (random01() - 0.5f) * shapeSize.z};
        break;
    }
    Particle p;
    // Keeps the division by lifetime in sizeOf() and colorOf() away from zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    if (worldSpace) {
        p.position = origin + rotation * offset;
        p.velocity = rotation * direction * startSpeed;
    } else {
        p.position = offset;
        p.velocity = direction * startSpeed;
    }
    particles_.push_back(p);
}

void ParticleSystem::onUpdate() {
    simulate(time().deltaTime());
}

void ParticleSystem::simulate(float dt) {
    const float step = dt * simulationSpeed_;
    if (step <= 0.0f) {
        return;
    }
    Vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    if (!worldSpace) {
        // Local particles turn with the object, so world gravity is turned into its frame to keep
        // them falling straight down.
        gravity = glm::inverse(transform().rotation()) * gravity;
    }
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity += gravity * step;
        p.position += p.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        const Vec3 origin = transform().position();
        const Quat rotation = transform().rotation();
        const Vec3 from = havePreviousOrigin_ ? previousOrigin_ : origin;
        float remaining = step;
        // A very long step through very short cycles is cut off rather than looping on.
        for (int cycles = 0; remaining > 0.0f && emitting_ && cycles < 64; ++cycles) {
            // A span stops at the cycle's end: with duration 5, 4.9 s elapsed and a 0.25 s step,
            // 0.1 s ends this cycle and 0.15 s goes to the next.
            const float span = std::min(remaining, std::max(duration, 1e-3f) - cycleTime_);
            // Fractions carry over: 10 a second at 0.016 s adds 0.16 a step, so the seventh step
            // emits one and keeps 0.12.
            emissionDebt_ += std::max(emissionRate, 0.0f) * span;
            const int count = static_cast<int>(emissionDebt_);
            emissionDebt_ -= static_cast<float>(count);
            for (int i = 0; i < count; ++i) {
                // Spread the frame's particles along the way the emitter moved, so a fast
                // emitter leaves a line rather than clumps.
                const float t = (static_cast<float>(i) + random01()) / static_cast<float>(count);
                emitOne(worldSpace ? glm::mix(from, origin, t) : origin, rotation);
            }
            cycleTime_ += span;
            remaining -= span;
            // The small margin absorbs rounding in the summed spans.
            if (cycleTime_ >= std::max(duration, 1e-3f) - 1e-6f) {
                if (loop) {
                    cycleTime_ = 0.0f;
                    emit(burstCount);
                } else {
                    emitting_ = false;
                }
            }
        }
        previousOrigin_ = origin;
        havePreviousOrigin_ = true;
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

float ParticleSystem::sizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float end = endSize < 0 ? startSize : endSize;
    return startSize + (end - startSize) * t;
}

Color ParticleSystem::colorOf(const Particle& p) const {
    if (endColor.a < 0) {
        return startColor;
    }
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

} // namespace turf
