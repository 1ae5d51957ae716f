#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace turf {

class Button;
class Image;
class PlayerHealth;
class Sprite;

// The blood flash on every hit, the health bar and the death screen with its restart.
class PlayerHealth_UI : public Behaviour {
public:
    Ref<Image> damageImage;
    std::vector<std::shared_ptr<const Sprite>> bloodSprites;
    float appearTime = 0.2f;
    Ease appearEase = Ease::Linear;
    Ref<Image> healthBarImage;
    float fillDuration = 0.3f;
    Ease fillEase = Ease::Linear;
    Ref<Image> deathScreen;
    Ref<Button> restartButton;
    float deathScreenAppearTime = 0.5f;
    Ease deathScreenAppearEase = Ease::Linear;

    void onCreate() override;
    void onDestroy() override;

    void Restart();

private:
    void OnHealthChange(int startHealth, int currentHealth);
    void OnDamageTaken();
    void OnDeath();

    Ref<PlayerHealth> _playerHealth;
};

} // namespace turf
