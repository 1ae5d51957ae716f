/*
 * Keeps the listener attached to its scene's audio system while enabled. Without a link it stays
 * unattached, and a set system_ prevents a second attach or, once cleared, a second detach.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSceneLink.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"

namespace turf {

void AudioListener::onEnable() {
    if (system_ == nullptr) {
        if (auto* link = scene().system<AudioSceneLink>()) {
            system_ = &link->audio();
            system_->attach(*this);
        }
    }
}

void AudioListener::onDisable() {
    if (system_ != nullptr) {
        system_->detach(*this);
        system_ = nullptr;
    }
}

void AudioListener::onDestroy() {
    onDisable();
}

} // namespace turf
