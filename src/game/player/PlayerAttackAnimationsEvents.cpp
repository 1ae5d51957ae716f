/*
 * Raises the hit event for its listeners, then plays one randomly picked punch sound through the
 * audio source found at creation.
 */
#include "game/player/PlayerAttackAnimationsEvents.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace turf {

void PlayerAttackAnimationsEvents::onCreate() {
    _source = getComponent<AudioSource>();
}

void PlayerAttackAnimationsEvents::OnAttack() {
    // Comes first so that the early return for an empty list cannot swallow the event.
    OnAttackEvent.raise();
    // An empty sound list lands the hit silently.
    if (punchSounds.empty()) {
        return;
    }
    const auto& clip =
        punchSounds[static_cast<std::size_t>(random().range(0, static_cast<int>(punchSounds.size())))];
    if (AudioSource* source = _source.get(); source != nullptr && clip) {
        source->playOneShot(clip);
    }
}

} // namespace turf
