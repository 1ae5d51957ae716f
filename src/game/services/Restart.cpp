/*
 * Carries out the link, scene and quit buttons. A link handler passes its own name to OpenLink,
 * which looks up the address, hands it to the runtime's opener through Open, and then finds the
 * same name in kLinkHandlers to report its analytics value.
 */
#include "game/services/Restart.h"

#include <cstring>

#include "game/services/AnalyticsEventManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdService.h"
#include "platform/services/LinkOpener.h"

namespace turf {

// The first column must equal the text that the method passes to OpenLink, because the lookup
// compares strings. LinkBook demands an address for each row, so a new row also needs one in the
// link file. The loops over the table take every row as filled, so the size here and in the header
// must change with the rows.
const Restart::LinkHandler Restart::kLinkHandlers[13] = {
    {"ReviewButton", "ReviewLink", &Restart::ReviewButton},
    {"AnotherGameButton", "AnotherGameOnPlayScene, Lumbry", &Restart::AnotherGameButton},
    {"AnotherGameButtonOstrill", "AnotherGameInWall, Ostrill", &Restart::AnotherGameButtonOstrill},
    {"AnotherGameButtonBrusk", "AnotherGameInWall, Brusk", &Restart::AnotherGameButtonBrusk},
    {"AnotherGameButtonTamsel", "AnotherGameInWall, Tamsel", &Restart::AnotherGameButtonTamsel},
    {"AnotherGameButtonVorrin", "AnotherGameInWall, Vorrin", &Restart::AnotherGameButtonVorrin},
    {"AnotherGameButtonGadrel", "AnotherGameInWall, Gadrel", &Restart::AnotherGameButtonGadrel},
    {"AnotherGameButtonLumbry", "AnotherGameInWall, Lumbry", &Restart::AnotherGameButtonLumbry},
    {"AnotherGameButtonNostel", "AnotherGameInWall, Nostel", &Restart::AnotherGameButtonNostel},
    {"AnotherGameButtonPevrick", "AnotherGameInWall, Pevrick", &Restart::AnotherGameButtonPevrick},
    {"AnotherGameButtonAll", "AllGames", &Restart::AnotherGameButtonAll},
    {"TelegramLink", "Telegram", &Restart::TelegramLink},
    {"DiscordLink", "Discord", &Restart::DiscordLink},
};

namespace {
// A scene name, not a path: no folders, no file extension.
bool isPlainName(const std::string& name) {
    // "City" passes; "maps/City", "City.json" and an empty name do not.
    return !name.empty() && name.find_first_of("/\\.") == std::string::npos;
}
} // namespace

void Restart::RestartScene(const std::string& SceneName) {
    SceneManager* scenes = runtime().sceneManager();
    if (!isPlainName(SceneName)) {
        log::warning("RestartScene takes a scene name, not '" + SceneName + "'; staying in this scene");
        return;
    }
    // A run without a scene manager ends in the same warning as an unknown name.
    if (scenes == nullptr || !scenes->isBuildScene(SceneName)) {
        log::warning("RestartScene: there is no scene named '" + SceneName + "'; staying in this scene");
        return;
    }
    scenes->loadScene(SceneName);
}

void Restart::OpenSite(const std::string& url) {
    Open(url);
}

void Restart::RestartApplication() {
    // Without an advertisement service the reset is skipped, but the log line and the quit still
    // follow.
    if (AdService* ads = runtime().ads()) {
        ads->resetConsent();
    }
    log::info("restarting: the advertisement consent will be asked again at the next start");
    if (SceneManager* scenes = runtime().sceneManager()) {
        scenes->quit();
    }
}

void Restart::OpenLink(const char* handler) {
    // With no link book only the opening is skipped; the report below still goes out.
    if (links) {
        Open(links->address(handler));
    }
    for (const LinkHandler& h : kLinkHandlers) {
        if (std::strcmp(h.handler, handler) == 0) {
            AnalyticsEventManager::OnEvent("OpenLink", "WhatLink", h.whatLink);
        }
    }
}

// Returns the opener's own answer, or logs the address and returns false when the run has no
// opener.
bool Restart::Open(const std::string& address) {
    const LinkOpener* opener = runtime().links();
    if (opener == nullptr) {
        log::info("link: " + address + " (no link opener in this run)");
        return false;
    }
    return opener->open(address);
}

} // namespace turf
