#include "game/combat/DamageEffects.h"

#include <algorithm>

#include "game/combat/IDamagable.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

void DamageEffects::onCreate() {
    _source = getComponent<AudioSource>();
    _iDamageble = getComponent<IDamagable>();
    if (IDamagable* damagable = _iDamageble.get()) {
        damagable->OnDamageTaken().add(this, &DamageEffects::OnDamageTaken);
    }
}

void DamageEffects::onStart() {
    // Renderers of body models released before the first frame flash no more: dropped
    // once here rather than skipped at every blink.
    std::erase_if(skinMeshRenderer, [](const Ref<MeshRenderer>& ref) { return ref.isDangling(); });
    // One entry per listed renderer, even a missing one, so restoring stays index for index.
    _defaultColor.clear();
    for (const Ref<MeshRenderer>& ref : skinMeshRenderer) {
        MeshRenderer* renderer = ref.get();
        _defaultColor.push_back(renderer != nullptr ? renderer->material().color() : Color{});
    }
}

void DamageEffects::onUpdate() {
    if (_blinkTimer > 0) {
        _blinkTimer -= time().deltaTime();
        // The timer only becomes positive from a positive blinkDuration, so the division is safe.
        const float level = blinkIntensity * std::clamp(_blinkTimer / blinkDuration, 0.0f, 1.0f);
        const Color grey{level, level, level, level};
        for (const Ref<MeshRenderer>& ref : skinMeshRenderer) {
            if (MeshRenderer* renderer = ref.get()) {
                // The renderer's own material: a material shared with other bodies must not flash.
                renderer->material().setColor(grey);
            }
        }
        return;
    }
    if (_colorsRestored) {
        return;
    }
    const std::size_t count = std::min(skinMeshRenderer.size(), _defaultColor.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (MeshRenderer* renderer = skinMeshRenderer[i].get()) {
            renderer->material().setColor(_defaultColor[i]);
        }
    }
    _colorsRestored = true;
}

void DamageEffects::onDisable() {
    // Also runs when the object is deactivated (a removed body); such a body stays quiet.
    if (IDamagable* damagable = _iDamageble.get()) {
        damagable->OnDamageTaken().remove(this, &DamageEffects::OnDamageTaken);
    }
}

void DamageEffects::OnDamageTaken() {
    _blinkTimer = blinkDuration;
    _colorsRestored = false;

    // An empty list or a missing audio source only drops that part of the feedback.
    if (!hitClips.empty()) {
        const auto& clip =
            hitClips[static_cast<std::size_t>(random().range(0, static_cast<int>(hitClips.size())))];
        if (AudioSource* source = _source.get(); source != nullptr && clip) {
            source->playOneShot(clip);
        }
    }
    if (!hitParticles.empty()) {
        const Ref<ParticleSystem>& effect =
            hitParticles[static_cast<std::size_t>(random().range(0, static_cast<int>(hitParticles.size())))];
        if (ParticleSystem* particles = effect.get()) {
            particles->play();
        }
    }
}

} // namespace turf
