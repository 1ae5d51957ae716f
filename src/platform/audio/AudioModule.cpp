/*
 * Connects audio to asset loading, scene creation and component data. The loader supplies clips
 * for the "clip" property, and the scene link is what sources and listeners later look up when
 * they are enabled.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSceneLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/Registration.h"
#include "platform/di/SceneSetup.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerAudio(Registration& r, AudioSystem& audio) {
    r.assets.setLoader<AudioClip>([](const std::string& path) { return AudioClip::load(path); });
    // The lambda holds a reference, so all scenes made through this setup share the one audio
    // system.
    r.setup.addSystemFactory(
        [&audio](Scene& scene, const SceneDef&) { scene.addSystem<AudioSceneLink>(audio); });

    using ClipPtr = std::shared_ptr<const AudioClip>;
    // Values go through the setters, so their limits also hold for data from files: a volume of
    // 1.5 becomes 1.
    r.registry.add<AudioSource>("AudioSource")
        .property<ClipPtr>("clip", [](AudioSource& s, const ClipPtr& c) { s.setClip(c); })
        .property<float>("volume", [](AudioSource& s, const float& v) { s.setVolume(v); })
        .property<float>("pitch", [](AudioSource& s, const float& v) { s.setPitch(v); })
        .property<bool>("loop", [](AudioSource& s, const bool& v) { s.setLoop(v); })
        .property<bool>("playOnAwake", [](AudioSource& s, const bool& v) { s.setPlayOnAwake(v); })
        .property<float>("spatialBlend", [](AudioSource& s, const float& v) { s.setSpatialBlend(v); })
        .property<bool>("music", [](AudioSource& s, const bool& v) {
            // False selects Effects explicitly, so it also undoes an earlier true.
            s.setGroup(v ? AudioGroup::Music : AudioGroup::Effects);
        });
    r.registry.add<AudioListener>("AudioListener");
}

} // namespace turf
