/*
 * Turns the health component's events into screen feedback: damage flashes an overlay, a change of
 * points tweens the bar, and death scales up a screen. PlayerHealth is looked up at creation, and
 * the three subscriptions to it are undone in onDestroy. Restart, reached from the button, loads
 * the scene again and then calls the ads service.
 */
#include "game/player/PlayerHealth_UI.h"

#include "game/player/PlayerHealth.h"
#include "game/services/Ads.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace turf {

void PlayerHealth_UI::onCreate() {
    _playerHealth = getComponent<PlayerHealth>();
    if (Button* button = restartButton.get()) {
        button->onClick().add(this, &PlayerHealth_UI::Restart);
    }
    if (PlayerHealth* health = _playerHealth.get()) {
        health->OnHealthChanged.add(this, &PlayerHealth_UI::OnHealthChange);
        health->OnDamageTaken().add(this, &PlayerHealth_UI::OnDamageTaken);
        health->OnDeath().add(this, &PlayerHealth_UI::OnDeath);
    }
}

void PlayerHealth_UI::onDestroy() {
    if (PlayerHealth* health = _playerHealth.get()) {
        health->OnHealthChanged.remove(this, &PlayerHealth_UI::OnHealthChange);
        health->OnDamageTaken().remove(this, &PlayerHealth_UI::OnDamageTaken);
        health->OnDeath().remove(this, &PlayerHealth_UI::OnDeath);
    }
}

void PlayerHealth_UI::OnDamageTaken() {
    Image* overlay = damageImage.get();
    if (overlay == nullptr) {
        return;
    }
    // With no blood sprites the overlay still flashes with the sprite it has.
    if (!bloodSprites.empty()) {
        overlay->setSprite(
            bloodSprites[static_cast<std::size_t>(random().range(0, static_cast<int>(bloodSprites.size())))]);
    }
    // The fade-out starts later, from a callback. A Ref lets it notice that the overlay is gone,
    // where a raw pointer would dangle.
    Ref<Image> image = overlay;
    TweenManager& tweens = TweenManager::of(*this);
    const float time = appearTime;
    const Ease ease = appearEase;
    // The overlay fades from 0 to 1 and then back, each way taking appearTime: with the default
    // 0.2 the whole flash lasts about 0.4 seconds.
    tweens.fade(*overlay, 1.0f, time).from(0.0f).ease(ease).onComplete([image, &tweens, time, ease] {
        if (Image* i = image.get()) {
            tweens.fade(*i, 0.0f, time).from(1.0f).ease(ease);
        }
    });
}

void PlayerHealth_UI::OnHealthChange(int startHealth, int currentHealth) {
    Image* bar = healthBarImage.get();
    if (bar == nullptr) {
        return;
    }
    // A start value of zero has no meaningful fraction; show the bar empty instead of NaN.
    const float target =
        startHealth > 0 ? (1.0f / static_cast<float>(startHealth)) * static_cast<float>(currentHealth) : 0.0f;
    // With 100 start points and 25 left, target is 0.25, and the bar moves there over fillDuration
    // instead of jumping.
    TweenManager::of(*this).fill(*bar, target, fillDuration).ease(fillEase);
}

void PlayerHealth_UI::OnDeath() {
    if (Image* screen = deathScreen.get()) {
        TweenManager::of(*this)
            .scale(screen->transform(), 1.0f, deathScreenAppearTime)
            .from(0.0f)
            .ease(deathScreenAppearEase);
    }
}

void PlayerHealth_UI::Restart() {
    if (SceneManager* manager = runtime().sceneManager()) {
        const int index = manager->activeSceneBuildIndex();
        // Only an index of zero or more is handed to loadScene; for a negative one the active
        // scene is reloaded without an index.
        if (index >= 0) {
            manager->loadScene(index);
        } else {
            manager->reloadActiveScene();
        }
    }
    if (Ads* ads = Ads::Singleton.get()) {
        ads->JustInter();
    }
}

} // namespace turf
