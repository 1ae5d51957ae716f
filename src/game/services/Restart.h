#pragma once

#include <memory>
#include <string>

#include "game/services/LinkBook.h"
#include "platform/scene/Component.h"

namespace turf {

// The handlers of the link and restart buttons. Each link handler opens its address from
// `links` and reports "OpenLink" with its own "WhatLink" value, whether or not the address
// could be opened. Addresses go only through the runtime's link opener (http and https);
// scenes are loaded by name only.
class Restart : public Behaviour {
public:
    std::shared_ptr<const LinkBook> links; // scene data: the game's link file

    // Loads the scene of that name; a path or an unknown name stays in this scene.
    void RestartScene(const std::string& SceneName);
    void OpenSite(const std::string& url);
    // Forgets the advertisement consent answer, so the next start asks again, and quits.
    void RestartApplication();

    void ReviewButton() { OpenLink("ReviewButton"); }
    void AnotherGameButton() { OpenLink("AnotherGameButton"); }
    void AnotherGameButtonOstrill() { OpenLink("AnotherGameButtonOstrill"); }
    void AnotherGameButtonBrusk() { OpenLink("AnotherGameButtonBrusk"); }
    void AnotherGameButtonTamsel() { OpenLink("AnotherGameButtonTamsel"); }
    void AnotherGameButtonVorrin() { OpenLink("AnotherGameButtonVorrin"); }
    void AnotherGameButtonGadrel() { OpenLink("AnotherGameButtonGadrel"); }
    void AnotherGameButtonLumbry() { OpenLink("AnotherGameButtonLumbry"); }
    void AnotherGameButtonNostel() { OpenLink("AnotherGameButtonNostel"); }
    void AnotherGameButtonPevrick() { OpenLink("AnotherGameButtonPevrick"); }
    void AnotherGameButtonAll() { OpenLink("AnotherGameButtonAll"); }
    void TelegramLink() { OpenLink("TelegramLink"); }
    void DiscordLink() { OpenLink("DiscordLink"); }

    // The link handlers with the "WhatLink" value each reports, in button order.
    struct LinkHandler {
        const char* handler;
        const char* whatLink;
        void (Restart::*open)();
    };
    static const LinkHandler kLinkHandlers[13];

private:
    void OpenLink(const char* handler);
    bool Open(const std::string& address);
};

} // namespace turf
