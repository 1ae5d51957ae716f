/*
 * Switches one audio source between three tracks in response to hood and shop events. Each handler
 * only picks a clip and passes it to ChangeMusic, which does the actual switch. No state is kept
 * about captures or the shop, so handlers don't look at what was playing before.
 */
#include "game/presentation/BackgroundMusic.h"

#include "game/economy/Shop_UI.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace turf {

void BackgroundMusic::onCreate() {
    _source = getComponent<AudioSource>();
    HoodBehaviour::OnHoodCatchStarted.add(this, &BackgroundMusic::OnHoodCatchStarted);
    HoodBehaviour::OnHoodCatchCanceled.add(this, &BackgroundMusic::OnHoodCatchEnded);
    HoodBehaviour::OnHoodCatched.add(this, &BackgroundMusic::OnHoodCatched);
    Shop_UI::OnShopOpen.add(this, &BackgroundMusic::OnShopOpen);
    Shop_UI::OnShopClose.add(this, &BackgroundMusic::OnShopClose);
}

// The events are static members and outlast this component, so each subscription made in onCreate
// needs its matching removal here.
void BackgroundMusic::onDestroy() {
    HoodBehaviour::OnHoodCatchStarted.remove(this, &BackgroundMusic::OnHoodCatchStarted);
    HoodBehaviour::OnHoodCatchCanceled.remove(this, &BackgroundMusic::OnHoodCatchEnded);
    HoodBehaviour::OnHoodCatched.remove(this, &BackgroundMusic::OnHoodCatched);
    Shop_UI::OnShopOpen.remove(this, &BackgroundMusic::OnShopOpen);
    Shop_UI::OnShopClose.remove(this, &BackgroundMusic::OnShopClose);
}

// The clip is set before play so that playback starts on the new track. Without an audio source
// the call does nothing.
void BackgroundMusic::ChangeMusic(const std::shared_ptr<const AudioClip>& clip) {
    AudioSource* source = _source.get();
    if (source == nullptr) {
        return;
    }
    source->setClip(clip);
    source->play();
}

void BackgroundMusic::OnHoodCatchStarted(HoodBehaviour*) {
    ChangeMusic(fightBG);
}
void BackgroundMusic::OnHoodCatchEnded() {
    ChangeMusic(calmBg);
}
void BackgroundMusic::OnHoodCatched(HoodBehaviour*) {
    ChangeMusic(calmBg);
}
void BackgroundMusic::OnShopOpen() {
    ChangeMusic(shopBg);
}
void BackgroundMusic::OnShopClose() {
    ChangeMusic(calmBg);
}

} // namespace turf
