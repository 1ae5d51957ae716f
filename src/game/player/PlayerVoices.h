#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

class AudioClip;
class AudioSource;
class HoodBehaviour;

// Three voice lines, each once per installation: a greeting (with a follow-up) at the
// first start, a line at the first captured hood and one at the first weapon bought.
class PlayerVoices : public Behaviour {
public:
    // Each line as it starts: the key of its words in the game's texts ("voice.spawn",
    // "voice.afterSpawn", "voice.firstHood", "voice.weaponBuy") and its length in seconds.
    static inline GameEvent<const std::string&, float> OnLineSpoken;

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
    const char* LineOf(const AudioClip* clip) const;

    Ref<AudioSource> _source;
};

} // namespace turf
