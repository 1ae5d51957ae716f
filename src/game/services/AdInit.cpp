/*
 * Brings up advertisements and then leaves the start-up scene. onCreate settles which instance is
 * kept, and onStart on that instance runs Init. From there the service's ready callback and the
 * delayed scene load run independently of each other.
 */
#include "game/services/AdInit.h"

#include "game/services/AnalyticsEventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdService.h"

namespace turf {

void AdInit::onCreate() {
    if (Singleton) {
        scene().destroy(gameObject());
        return;
    }
    Singleton = this;
    gameObject().setSurvivesSceneLoad(true);
}

void AdInit::onStart() {
    // A duplicate whose destruction onCreate requested stops here, so set-up belongs to the kept
    // instance alone.
    if (Singleton.get() != this) {
        return;
    }
    AnalyticsEventManager::OnEvent("AdInitSceneLoaded");
    runtime().screen().setNeverSleep(true);
    Init();
}

void AdInit::Init() {
    if (AdService* ads = runtime().ads()) {
        AdServiceSetup setup;
        setup.consentFlow = true;
        setup.privacyPolicyUrl = privacyPolicyUrl;
        setup.extras = {{"mediated.dataProcessingOptions", "LDU"}};
        // The callback can outlive this call, so it holds a Ref and checks it rather than
        // capturing a bare pointer.
        setup.onInitialized = [self = Ref<AdInit>(this)] {
            if (AdInit* init = self.get()) {
                init->OnInitialized();
            }
        };
        ads->initialize(std::move(setup));
        manager = ads;
    }
    // Stands outside the block above so that the game loads even without an ad service.
    GameStart();
}

void AdInit::GameStart() {
    after(kPlaySceneDelay, [this] {
        if (SceneManager* scenes = runtime().sceneManager()) {
            scenes->loadScene(kPlayScene);
        }
    });
}

void AdInit::OnInitialized() {
    if (manager == nullptr) {
        return;
    }
    manager->apply({.interstitialWhenRewardedCheaper = true, .callbacksOnMainLoop = true});
    AdViewAdaptive = &manager->adaptiveBanner();
    manager->setAdsOnReturn(true);
    AdViewAdaptive->show();
}

} // namespace turf
