/*
 * Plays one randomly drawn step clip through the AudioSource on the same object, which onCreate
 * looks up once.
 */
#include "game/player/MovementSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace turf {

void MovementSounds::onCreate() {
    _source = getComponent<AudioSource>();
}

void MovementSounds::PlaySound() {
    AudioSource* source = _source.get();
    if (source == nullptr || stepClips.empty()) {
        return;
    }
    const auto& clip =
        stepClips[static_cast<std::size_t>(random().range(0, static_cast<int>(stepClips.size())))];
    // An empty slot in the list gives a silent step.
    if (clip) {
        source->playOneShot(clip);
    }
}

} // namespace turf
