#pragma once

#include <memory>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class AudioClip;
class AudioSource;
class IDamagable;
class MeshRenderer;
class ParticleSystem;

// Hit feedback on a character: a random hit sound, a random hit effect and a short grey
// flash of the body that fades out, on every hit its IDamagable reports.
class DamageEffects : public Behaviour {
public:
    std::vector<std::shared_ptr<const AudioClip>> hitClips;
    std::vector<Ref<ParticleSystem>> hitParticles; // empty entries: that hit shows no effect
    std::vector<Ref<MeshRenderer>> skinMeshRenderer;
    float blinkIntensity = 0;   // grey level at the start of the flash, all four channels
    float blinkDuration = 0.1f; // seconds

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void OnDamageTaken();

    float _blinkTimer = 0;
    std::vector<Color> _defaultColor;
    // The default colours are back on every renderer: nothing to do until the next flash.
    // Nothing else recolours a body, so writing them again every frame only cost time
    // (a crowd of a thousand touched 26,000 materials a frame).
    bool _colorsRestored = false;
    Ref<IDamagable> _iDamageble;
    Ref<AudioSource> _source;
};

} // namespace turf
