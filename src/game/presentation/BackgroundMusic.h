#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace turf {

class AudioClip;
class AudioSource;
class HoodBehaviour;

// The music: the fight track while a hood is being captured, the shop track while the
// shop is open, the calm track otherwise. The last event heard decides; every switch
// restarts its track from the beginning, even the one already playing.
class BackgroundMusic : public Behaviour {
public:
    std::shared_ptr<const AudioClip> calmBg;
    std::shared_ptr<const AudioClip> shopBg;
    std::shared_ptr<const AudioClip> fightBG;

    void onCreate() override;
    void onDestroy() override;

    void ChangeMusic(const std::shared_ptr<const AudioClip>& clip);

private:
    void OnHoodCatchStarted(HoodBehaviour* hood);
    void OnHoodCatchEnded();
    void OnHoodCatched(HoodBehaviour* hood);
    void OnShopOpen();
    void OnShopClose();

    Ref<AudioSource> _source;
};

} // namespace turf
