#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

class AudioClip;
class AudioSource;

// On the player's model: relays the attack animations' events to PlayerAttack and
// plays a punch sound at the hit.
class PlayerAttackAnimationsEvents : public Behaviour {
public:
    std::vector<std::shared_ptr<const AudioClip>> punchSounds;

    GameEvent<> OnAttackStartEvent;
    GameEvent<> OnAttackEvent;
    GameEvent<> OnAttackEndedEvent;

    void onCreate() override;

    // Entry points called by the attack animations.
    void OnAttackStart() { OnAttackStartEvent.raise(); }
    void OnAttack();
    void OnAttackEnded() { OnAttackEndedEvent.raise(); }

private:
    Ref<AudioSource> _source;
};

} // namespace turf
