#pragma once
// What every scene of a run shares: game time, the wall clock, the seeded random
// generator, the key-value store, the analytics and advertisement services. The engine
// owns one; tests build their own.

#include "platform/base/Random.h"
#include "platform/scene/GraphicsQuality.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/scene/WallClock.h"

namespace turf {

class StoreView;
class AnalyticsService;
class AdService;
class ReviewService;
class LinkOpener;
class ComponentRegistry;
class SceneManager;

class Runtime {
public:
    Runtime(StoreView& store, AnalyticsService& analytics, ComponentRegistry& registry,
            std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of the running game, for the few class-level helpers that have no
    // object to ask (the analytics facade). Null when none exists.
    static Runtime* current();

    Time& time() { return time_; }
    WallClock& clock() { return clock_; }
    Screen& screen() { return screen_; }
    GraphicsQuality& graphics() { return graphics_; }
    Random& random() { return random_; }
    StoreView& store() { return *store_; }
    AnalyticsService& analytics() { return *analytics_; }
    ComponentRegistry& registry() { return *registry_; }
    // The advertisement service; absent in tests that do not set one.
    AdService* ads() { return ads_; }
    void setAds(AdService* ads) { ads_ = ads; }
    // The store's review service; absent in tests that do not set one.
    ReviewService* reviews() { return reviews_; }
    void setReviews(ReviewService* reviews) { reviews_ = reviews; }
    // Opens web addresses; absent in tests that do not set one.
    LinkOpener* links() { return links_; }
    void setLinks(LinkOpener* links) { links_ = links; }
    // Scene loading by name; absent in tests that drive a scene by hand.
    SceneManager* sceneManager() { return sceneManager_; }
    void setSceneManager(SceneManager* manager) { sceneManager_ = manager; }

private:
    Time time_;
    WallClock clock_;
    Screen screen_;
    GraphicsQuality graphics_;
    Random random_;
    StoreView* store_;
    AnalyticsService* analytics_;
    ComponentRegistry* registry_;
    AdService* ads_ = nullptr;
    SceneManager* sceneManager_ = nullptr;
    ReviewService* reviews_ = nullptr;
    LinkOpener* links_ = nullptr;
    Runtime* previous_ = nullptr;
};

} // namespace turf
