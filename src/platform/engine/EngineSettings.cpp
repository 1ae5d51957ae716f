/*
 * Keeps the audio groups, the window mode and the graphics quality in line with the values in the
 * store. A watch on the store calls apply() when one of five keys changes, and the full-screen
 * keys only write the store, so every change takes the same path. The store, audio system and
 * graphics object are held by pointer and must outlive this object.
 */
#include "platform/engine/EngineSettings.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"

namespace turf {

namespace {
constexpr const char* kMusic = "MusicVolume";
constexpr const char* kEffects = "EffectsVolume";
constexpr const char* kFullscreen = "Fullscreen";
constexpr const char* kShadows = "Shadows";
constexpr const char* kRenderScale = "RenderScale";

float volumeOf(const StoreView& store, const char* key) {
    return store.hasKey(key) ? store.getFloat(key) : 1.0f;
}

std::string storedText(const StoreView& store, const char* key) {
    return store.hasKey(key) ? store.getString(key) : "";
}
} // namespace

EngineSettings::EngineSettings(StoreView& store, AudioSystem& audio, GraphicsQuality& graphics,
                               FullscreenSwitch fullscreen)
    : store_(&store), audio_(&audio), graphics_(&graphics), fullscreen_(std::move(fullscreen)) {
    watch_ = store_->watchAll([this](const std::string& key) {
        if (key == kMusic || key == kEffects || key == kFullscreen || key == kShadows ||
            key == kRenderScale) {
            apply();
        }
    });
    // Takes over the values already stored; the watch is for later changes.
    apply();
}

EngineSettings::~EngineSettings() {
    // The callback holds `this`, so it must be removed before the object goes.
    store_->unwatch(watch_);
}

void EngineSettings::readKeys(const Input& input) {
    const bool alt = input.key("Left Alt") || input.key("Right Alt");
    if (input.keyDown("F11") || (alt && input.keyDown("Return"))) {
        store_->setInt(kFullscreen, store_->getInt(kFullscreen) != 0 ? 0 : 1);
    }
}

void EngineSettings::apply() {
    audio_->setGroupVolume(AudioGroup::Music, volumeOf(*store_, kMusic));
    audio_->setGroupVolume(AudioGroup::Effects, volumeOf(*store_, kEffects));
    // An empty std::function throws when called, hence the test. Every apply() gets here, even
    // after a volume change, so the switch must accept the same value repeatedly.
    if (fullscreen_) {
        fullscreen_(store_->getInt(kFullscreen) != 0);
    }
    // Text that does not parse leaves the current quality as it is.
    if (const auto shadows = shadowsFromText(storedText(*store_, kShadows))) {
        graphics_->shadows = *shadows;
    }
    if (const auto scale = renderScaleFromText(storedText(*store_, kRenderScale))) {
        graphics_->renderScale = *scale;
    }
}

} // namespace turf
