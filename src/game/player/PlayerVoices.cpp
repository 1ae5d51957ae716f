/*
 * Plays the player's spoken lines: a spawn line with a follow-up at start, and one line each for
 * the first capture and the first weapon purchase. Keys in the store record which occasions have
 * passed, so later ones stay silent. All lines go through PlayClip, which also raises OnLineSpoken
 * with the line's name and length.
 */
#include "game/player/PlayerVoices.h"

#include "game/core/HoodCaptureChannel.h"
#include "game/core/WeaponPurchaseChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/StoreView.h"

namespace turf {

void PlayerVoices::onCreate() {
    _source = getComponent<AudioSource>();
    if (AudioSource* source = _source.get()) {
        source->setLoop(false);
        source->setPlayOnAwake(false);
    }
    WeaponPurchaseChannel::OnWeaponBuyed.add(this, &PlayerVoices::OnWeaponBuyed);
    HoodCaptureChannel::OnHoodCatched.add(this, &PlayerVoices::OnHoodCatched);
}

void PlayerVoices::onDestroy() {
    WeaponPurchaseChannel::OnWeaponBuyed.remove(this, &PlayerVoices::OnWeaponBuyed);
    HoodCaptureChannel::OnHoodCatched.remove(this, &PlayerVoices::OnHoodCatched);
}

void PlayerVoices::onStart() {
    if (!store().hasKey("SpawnVoice")) {
        PlayClip(spawnClip, afterSpawnClip);
        store().setInt("SpawnVoice", 1);
    }
}

void PlayerVoices::PlayClip(const std::shared_ptr<const AudioClip>& clip,
                            std::shared_ptr<const AudioClip> anotherClip) {
    AudioSource* source = _source.get();
    if (source == nullptr || !clip) {
        return;
    }
    source->playOneShot(clip);
    // A clip that matches none of the four fields still plays; it just raises no event.
    if (const char* line = LineOf(clip.get())) {
        OnLineSpoken.raise(line, clip->length());
    }
    if (anotherClip) {
        // The wait equals the first clip's length, so a 3-second line is followed after 3 seconds.
        // Passing nullptr as the next clip ends the chain at two.
        after(clip->length(), [this, next = std::move(anotherClip)] { PlayClip(next, nullptr); });
    }
}

const char* PlayerVoices::LineOf(const AudioClip* clip) const {
    // Pointers are compared, and PlayClip has already turned away a null clip, which would
    // otherwise match a field left unset.
    if (clip == spawnClip.get()) {
        return "voice.spawn";
    }
    if (clip == afterSpawnClip.get()) {
        return "voice.afterSpawn";
    }
    if (clip == firstHoodCatchClip.get()) {
        return "voice.firstHood";
    }
    if (clip == weaponBuyClip.get()) {
        return "voice.weaponBuy";
    }
    return nullptr;
}

void PlayerVoices::PlayOnce(const char* key, const std::shared_ptr<const AudioClip>& clip) {
    // The key's presence decides, not its value; the 1 written below is never read here.
    if (!store().hasKey(key)) {
        log::info(std::string("voice: the ") + key + " line");
        PlayClip(clip, nullptr);
        store().setInt(key, 1);
    }
}

void PlayerVoices::OnHoodCatched(HoodBehaviour*) {
    PlayOnce("FirstHoodCatch", firstHoodCatchClip);
}
void PlayerVoices::OnWeaponBuyed() {
    PlayOnce("FirstWeaponBuy", weaponBuyClip);
}

} // namespace turf
