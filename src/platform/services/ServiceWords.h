#pragma once

#include <string>

namespace turf {

// The words the engine's own dialogs show: the advertisement overlay (the consent
// question, the banner's tag, the full-screen panel's tag) and the review dialog. The
// engine does not know the game's languages; the game hands it these in the player's,
// and until it does they read in English.
struct ServiceWords {
    // Picks the house advertisement's line among those its file has by language.
    std::string language = "en";

    std::string consentTitle = "Your privacy";
    std::string consentText =
        "Turf is free because it shows advertisements. May our advertising partners use "
        "data from this device to choose advertisements that suit you? You can change "
        "your mind later under MORE.";
    std::string privacyPolicy = "Privacy policy";
    std::string accept = "ACCEPT";
    std::string decline = "DECLINE";

    std::string bannerTag = "AD";
    std::string advertisementTag = "ADVERTISEMENT";
    std::string rewardedTag = "REWARDED ADVERTISEMENT  ·  watch to the end for your reward";

    std::string reviewTitle = "Enjoying Turf?";
    std::string reviewLine = "Tap how many stars you would give it";
    std::string later = "LATER";
    std::string never = "NEVER";
};

} // namespace turf
