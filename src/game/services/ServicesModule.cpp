#include "game/services/ServicesModule.h"

#include "game/services/AdInit.h"
#include "game/services/Ads.h"
#include "game/services/Review.h"
#include "game/services/TimeEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

void registerGameServices(Registration& r) {
    r.registry.add<TimeEvents>("TimeEvents");
    r.registry.add<AdInit>("AdInit").field("privacyPolicyUrl", &AdInit::privacyPolicyUrl);
    r.registry.add<Ads>("Ads")
        .field("_rewardButtons", &Ads::_rewardButtons)
        .field("_rewardErrorTexts", &Ads::_rewardErrorTexts)
        .field("_failedText", &Ads::_failedText)
        .entry("JustInter", &Ads::JustInter)
        .entry("RouletteInter", &Ads::RouletteInter);
    r.registry.add<Review>("Review");
}

} // namespace turf
