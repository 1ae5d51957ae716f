#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class AdBanner;
class AdService;

// The advertisement bootstrap of the start-up scene. It sets the service up with the
// consent flow, shows the banner once the service is ready, and loads "Play" two seconds
// after it started, ready or not. It survives every later scene load, and its two flags
// tie each advertisement callback to a request of the game: InterWas and RewardWas are
// true while no interstitial, respectively no rewarded advertisement, that the game
// started is outstanding, and a callback that comes while its flag is true is ignored.
class AdInit : public Behaviour {
public:
    static constexpr float kPlaySceneDelay = 2;
    static constexpr const char* kPlayScene = "Play";

    // The one instance, kept across scene loads.
    inline static Ref<AdInit> Singleton;

    std::string privacyPolicyUrl = "https://turf-game.example/privacy";

    // The run's advertisement service once Init has set it up; null without one.
    AdService* manager = nullptr;
    AdBanner* AdViewAdaptive = nullptr;
    bool InterWas = true;
    bool RewardWas = true;

    void onCreate() override;
    void onStart() override;
    void Init();

private:
    void GameStart();
    void OnInitialized();
};

} // namespace turf
