#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"
#include "platform/services/ServiceWords.h"

namespace turf {

class Button;
class GameObject;
class RectTransform;
class Scene;
class Sprite;
class Text;

// What the local advertisement network draws, on a canvas of its own above the game's:
// the banner strip at the bottom centre, the full-screen advertisement panel (the house
// advertisement's picture and line, a countdown and a close button) and the first-run
// consent dialog. The panel and the dialog keep their buttons inside the screen's safe
// area. The overlay moves into every scene loaded after the one it was built in; the
// network holds it by reference and tells it what to show, and in which words.
class AdOverlay final : public Component {
public:
    struct Look {
        std::shared_ptr<const Sprite> picture;                 // null: a plain coloured card
        std::string line;                                      // empty: the panel's own tag stands in
        std::map<std::string, std::string, std::less<>> lines; // by language, where one was written

        // The line for `language`, the plain one when it has none of its own.
        const std::string& lineIn(std::string_view language) const;
    };
    static constexpr int kSortingOrder = 1000;

    // Builds the overlay as a new root object of `scene`, everything hidden, in `words`.
    static AdOverlay& create(Scene& scene, const Look& look, const ServiceWords& words);
    // Raised by create, for those who drive the overlay without searching for it.
    inline static GameEvent<AdOverlay*> Built;

    // Set by the network.
    std::function<void()> onFrame;
    std::function<void()> onClose;
    std::function<void(bool accepted)> onConsent;
    std::function<void()> onPrivacyPolicy;

    void showBanner(bool shown);
    bool bannerShown() const;
    void showAdvertisement(bool rewarded);
    void hideAdvertisement();
    bool advertisementShown() const;
    // Whole seconds left, shown in the panel's corner; a negative value hides it.
    void setCountdown(int seconds);
    void showCloseButton(bool shown);
    void showConsent(bool shown);
    bool consentShown() const;
    // Relabels every part, shown or not, and the house advertisement's line.
    void setWords(const ServiceWords& words);

    // For players that press them by script (the autopilot, tests); null while hidden.
    Button* closeButton() const;
    Button* acceptButton() const;
    Button* declineButton() const;
    Button* privacyButton() const;
    const Text* countdownText() const;

    void onUpdate() override;

private:
    void build();
    void buildBanner(Transform& root);
    void buildPanel(Transform& safe);
    void buildConsent(Transform& safe);
    void writeWords();
    void writePanelTag();
    std::string houseLine() const;
    void fitSafeArea();
    void closePressed();
    void acceptPressed();
    void declinePressed();
    void privacyPressed();
    static Button* shownButton(const Ref<Button>& button);
    static void show(const Ref<GameObject>& part, bool shown);
    static bool isShown(const Ref<GameObject>& part);

    Look look_;
    ServiceWords words_;
    bool rewarded_ = false; // what the panel shows, or showed last
    std::vector<Ref<RectTransform>> safeAreas_;
    std::array<float, 6> fitted_{}; // safe area x, y, w, h and screen w, h last fitted to
    Ref<GameObject> banner_;
    Ref<Text> bannerTag_;
    Ref<Text> bannerLine_;
    Ref<GameObject> panel_;
    Ref<Text> panelTag_;
    Ref<Text> panelLine_;
    Ref<Text> countdown_;
    Ref<Button> close_;
    Ref<GameObject> consent_;
    Ref<Text> consentTitle_;
    Ref<Text> consentText_;
    Ref<Button> accept_;
    Ref<Button> decline_;
    Ref<Button> privacy_;
};

} // namespace turf
