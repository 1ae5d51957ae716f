/*
 * Looks up a table of text keys in the current language, collects the results in one ServiceWords
 * and hands that to the advertisement and review services.
 */
#include "game/presentation/ServiceLanguage.h"

#include <string>
#include <utility>

#include "game/presentation/UiStrings.h"
#include "platform/scene/Runtime.h"
#include "platform/services/AdService.h"
#include "platform/services/ReviewService.h"
#include "platform/services/ServiceWords.h"

namespace turf {

namespace {
// Each of the engine's words and the key of its text.
const std::pair<std::string ServiceWords::*, const char*> kKeys[] = {
    {&ServiceWords::consentTitle, "consent.title"},
    {&ServiceWords::consentText, "consent.text"},
    {&ServiceWords::privacyPolicy, "consent.privacyPolicy"},
    {&ServiceWords::accept, "consent.accept"},
    {&ServiceWords::decline, "consent.decline"},
    {&ServiceWords::bannerTag, "ads.bannerTag"},
    {&ServiceWords::advertisementTag, "ads.advertisement"},
    {&ServiceWords::rewardedTag, "ads.rewarded"},
    {&ServiceWords::reviewTitle, "review.title"},
    {&ServiceWords::reviewLine, "review.line"},
    {&ServiceWords::later, "review.later"},
    {&ServiceWords::never, "review.never"},
};
} // namespace

void ServiceLanguage::onCreate() {
    ServiceWords words;
    // Set before the loop, which reads it for each lookup.
    words.language = ui_strings::currentLanguage(store());
    // Each row pairs a member pointer with a key, so the accept row fills words.accept from
    // "consent.accept". A further word needs only its own row.
    for (const auto& [word, key] : kKeys) {
        words.*word = ui_strings::text(key, words.language);
    }
    // Either service may be absent, and one being missing doesn't keep the words from the other.
    if (AdService* ads = runtime().ads()) {
        ads->setWords(words);
    }
    if (ReviewService* reviews = runtime().reviews()) {
        reviews->setWords(words);
    }
}

} // namespace turf
