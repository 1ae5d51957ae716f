/*
 * Registers the service components under the names that scene data uses, with the fields it can
 * fill and the methods its buttons can call. registerGameServices is the way in and leaves the
 * link and promotion components to registerOutreach. The names are plain strings, so renaming a
 * C++ member does not rename its entry.
 */
#include "game/services/ServicesModule.h"

#include "game/services/AdInit.h"
#include "game/services/Ads.h"
#include "game/services/CrossShow.h"
#include "game/services/LinkBook.h"
#include "game/services/MorePanel.h"
#include "game/services/PromoRayCasy.h"
#include "game/services/Restart.h"
#include "game/services/Review.h"
#include "game/services/TimeEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {

void registerOutreach(Registration& r) {
    // Lets Restart::links be filled from a file; loadFile throws on a bad one, and the lambda lets
    // that pass to the caller.
    r.assets.setLoader<LinkBook>([](const std::string& path) { return LinkBook::loadFile(path); });
    // Kept in a variable because the loop below goes on adding entries to the same component.
    auto restart = r.registry.add<Restart>("Restart");
    restart.field("links", &Restart::links)
        .entry("RestartScene", &Restart::RestartScene)
        .entry("OpenSite", &Restart::OpenSite)
        .entry("RestartApplication", &Restart::RestartApplication);
    // Reads the table that OpenLink and LinkBook also use, so a new row becomes a button entry
    // without a change here.
    for (const Restart::LinkHandler& link : Restart::kLinkHandlers) {
        restart.entry(link.handler, link.open);
    }
    r.registry.add<MorePanel>("MorePanel")
        .field("panel", &MorePanel::panel)
        .entry("Open", &MorePanel::Open)
        .entry("Close", &MorePanel::Close);
    r.registry.add<CrossShow>("CrossShow")
        .field("_promos", &CrossShow::_promos)
        .field("showSeconds", &CrossShow::showSeconds);
    r.registry.add<PromoRayCasy>("PromoRayCasy")
        .field("_button", &PromoRayCasy::_button)
        .field("_playerTransform", &PromoRayCasy::_playerTransform)
        .field("_distance", &PromoRayCasy::_distance);
}

} // namespace

void registerGameServices(Registration& r) {
    r.registry.add<TimeEvents>("TimeEvents");
    r.registry.add<AdInit>("AdInit").field("privacyPolicyUrl", &AdInit::privacyPolicyUrl);
    r.registry.add<Ads>("Ads")
        .field("_rewardButtons", &Ads::_rewardButtons)
        .field("_rewardErrorTexts", &Ads::_rewardErrorTexts)
        .field("_failedText", &Ads::_failedText)
        .entry("JustInter", &Ads::JustInter)
        .entry("RouletteInter", &Ads::RouletteInter);
    // Like TimeEvents, it has no scene fields or button entries, so the name alone is enough.
    r.registry.add<Review>("Review");
    registerOutreach(r);
}

} // namespace turf
