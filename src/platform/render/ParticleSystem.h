#pragma once
// Particles: small camera-facing quads emitted from the object, simulated in game time
// (also headless, so effects time out the same way everywhere) and drawn blended.
//
// A cycle lasts `duration` seconds: a burst at its start, then `emissionRate`
// particles a second; a looping system starts the next cycle at once. The simulation
// speed scales everything (emission, motion, ageing). Shapes emit around the object's
// position, along its up (+Y) axis for the cone.

#include <cstdint>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class ParticleSystem final : public Component {
public:
    enum class Shape { Cone, Sphere, Box };
    enum class Blend { Alpha, Additive };
    enum class RenderMode { Billboard, Stretched };

    struct Particle {
        Vec3 position{0.0f}; // world space (local space when not simulating in world space)
        Vec3 velocity{0.0f};
        float age = 0;
        float lifetime = 1;
    };

    // Starts emitting, from the start of a cycle; does nothing while already emitting.
    void play();
    // Stops emitting; particles already out live out their time unless `clear`.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void emit(int count);

    // Playing: started and not stopped; a non-looping system stops by itself once its
    // cycle is over and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float playbackTime() const { return cycleTime_; }

    // Settings (scene data).
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;
    float emissionRate = 10.0f; // particles per second
    int burstCount = 0;         // particles at the start of every cycle
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float endSize = -1.0f; // size at the end of life; < 0: the start size
    Color startColor{};
    Color endColor{1, 1, 1, -1};  // colour at the end of life; alpha < 0: the start colour
    float gravityModifier = 0.0f; // times 9.81 m/s² downward
    int maxParticles = 1000;
    bool worldSpace = true; // particles stay where they were emitted when the object moves
    Shape shape = Shape::Cone;
    float shapeAngle = 25.0f; // cone half-angle, degrees
    float shapeRadius = 0.0f; // cone base or sphere radius
    Vec3 shapeSize{1.0f};     // box
    Blend blend = Blend::Alpha;
    RenderMode renderMode = RenderMode::Billboard;
    float lengthScale = 2.0f; // stretched: length = size × lengthScale + speed × velocityScale
    float velocityScale = 0.0f;

    float simulationSpeed() const { return simulationSpeed_; }
    void setSimulationSpeed(float v) { simulationSpeed_ = v < 0 ? 0 : v; }

    // Size and colour of a particle at its age.
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    // Advances by `dt` seconds of game time (before the simulation speed). onUpdate
    // calls this with the frame time.
    void simulate(float dt);

private:
    void emitOne(const Vec3& origin, const Quat& rotation);
    float random01();

    std::vector<Particle> particles_;
    float simulationSpeed_ = 1.0f;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool havePreviousOrigin_ = false;
    Vec3 previousOrigin_{0.0f};
    std::uint32_t rng_ = 0x9E3779B9u;
};

} // namespace turf
