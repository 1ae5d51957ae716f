#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace turf {

class AudioClip;
class AudioSource;
class HoodBehaviour;

// Three voice lines, each once per installation: a greeting (with a follow-up) at the
// first start, a line at the first captured hood and one at the first weapon bought.
class PlayerVoices : public Behaviour {
public:
    std::shared_ptr<const AudioClip> spawnClip;
    std::shared_ptr<const AudioClip> afterSpawnClip;
    std::shared_ptr<const AudioClip> firstHoodCatchClip;
    std::shared_ptr<const AudioClip> weaponBuyClip;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void PlayClip(const std::shared_ptr<const AudioClip>& clip, std::shared_ptr<const AudioClip> anotherClip);
    void OnHoodCatched(HoodBehaviour* hood);
    void OnWeaponBuyed();
    void PlayOnce(const char* key, const std::shared_ptr<const AudioClip>& clip);

    Ref<AudioSource> _source;
};

} // namespace turf
