/*
 * Builds one canvas holding a banner strip, an advertisement panel and a consent dialog, and from
 * then on only switches, relabels and refits those parts. build runs once from create, after the
 * look and words are stored, because the parts are made from them. Button presses are passed on
 * through the public callbacks and change nothing here, so the owner decides what to hide. Each
 * onUpdate refits the safe areas and then calls onFrame, which gives the owner its step per frame.
 */
#include "platform/services/AdOverlay.h"

#include <array>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParts.h"

namespace turf {

namespace {

using namespace ui_parts;

// The game's HUD colours, so the overlay reads as part of the same screen.
constexpr Color kBackdrop{0.02f, 0.02f, 0.03f, 1};
// Partly transparent, so the game stays visible behind the consent dialog, while kBackdrop covers
// it completely. It also serves as the countdown's plate.
constexpr Color kDim{0, 0, 0, 0.75f};
constexpr Color kStrip{0.06f, 0.08f, 0.09f, 0.9f};
constexpr Color kRed{0.75f, 0.22f, 0.17f, 0.82f};
constexpr Color kGreen{0.18f, 0.56f, 0.31f, 0.88f};
constexpr Color kYellow{1, 0.82f, 0, 1};
constexpr Color kLink{0.5f, 0.72f, 1, 1};
// Zero alpha leaves the privacy button without a visible plate, so it reads as a text link.
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kPictureFallback{0.85f, 0.45f, 0.1f, 1};

} // namespace

// Matches the whole key: with an entry for "ru", the language "ru-RU" gets the plain line. An
// entry that exists but is empty is still returned. The result refers into this Look, so it must
// not outlive it.
const std::string& AdOverlay::Look::lineIn(std::string_view language) const {
    const auto own = lines.find(language);
    return own != lines.end() ? own->second : line;
}

AdOverlay& AdOverlay::create(Scene& scene, const Look& look, const ServiceWords& words) {
    GameObject& root = scene.createObject("AdOverlay");
    root.setSurvivesSceneLoad(true);
    root.addComponent<Canvas>().setSortingOrder(kSortingOrder);
    AdOverlay& overlay = root.addComponent<AdOverlay>();
    overlay.look_ = look;
    overlay.words_ = words;
    overlay.build();
    // Raised last, so handlers receive a finished overlay. The caller sets the callbacks only
    // after create returns, so they are still empty here.
    Built.raise(&overlay);
    return overlay;
}

// Each part gets a stretched child, listed in safeAreas_, that carries its contents, while the
// backdrop colour goes to the layer outside it and may reach the screen's edges. Labels start out
// empty, so writeWords has to come after all three parts are built.
void AdOverlay::build() {
    Transform& root = transform();
    GameObject& bannerSafe = element(root, "BannerSafeArea", kFill);
    safeAreas_.emplace_back(bannerSafe.getComponent<RectTransform>());
    buildBanner(bannerSafe.transform());

    GameObject& panel = modalLayer(root, "AdPanel", kBackdrop);
    panel_ = &panel;
    GameObject& panelSafe = element(panel.transform(), "AdSafeArea", kFill);
    safeAreas_.emplace_back(panelSafe.getComponent<RectTransform>());
    buildPanel(panelSafe.transform());

    GameObject& consent = modalLayer(root, "ConsentDialog", kDim);
    consent_ = &consent;
    GameObject& consentSafe = element(consent.transform(), "ConsentSafeArea", kFill);
    safeAreas_.emplace_back(consentSafe.getComponent<RectTransform>());
    buildConsent(consentSafe.transform());
    writeWords();
    fitSafeArea();
}

void AdOverlay::buildBanner(Transform& safe) {
    GameObject& strip = element(safe, "Banner", {{0, 0}, {1, 0}, {0, 70}, {0, 0}, {0.5f, 0}});
    paint(strip, kStrip);
    // The tag starts where the short English one always stood; the line keeps centred
    // between the tag and an equal margin on the right, so a long word never runs into it.
    bannerTag_ = &label(strip.transform(), "BannerTag", {{0, 0}, {0, 1}, {160, 0}, {45, 0}, {0, 0.5f}}, "",
                        28, kGrey, TextAlignment::MiddleLeft);
    // The width is the strip's less 430, which leaves 215 on either side. The tag ends at 45 + 160
    // = 205, so 10 units separate the two.
    bannerLine_ =
        &label(strip.transform(), "BannerLine", {{0, 0}, {1, 1}, {-430, 0}, {0, 0}}, "", 34, kYellow);
    strip.setActive(false);
    banner_ = &strip;
}

void AdOverlay::buildPanel(Transform& safe) {
    // From the left margin to short of the countdown and the close button.
    panelTag_ = &label(safe, "AdTag", {{0, 1}, {1, 1}, {-320, 60}, {40, -40}, {0, 1}}, "", 34, kGrey,
                       TextAlignment::MiddleLeft);
    GameObject& picture = element(safe, "AdPicture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 560}, {0, 70}});
    // A null picture leaves the plain coloured card; a loaded one gets white so that its own
    // colours are kept.
    Image& image = paint(picture, look_.picture ? kWhite : kPictureFallback);
    image.setSprite(look_.picture);
    panelLine_ = &label(safe, "AdLine", {{0, 0.5f}, {1, 0.5f}, {-80, 140}, {0, -300}}, "", 50, kWhite);

    // The countdown stands beside the close button, so both show while a rewarded one may
    // already be closed (unpaid) but has not ended.
    GameObject& clock = element(safe, "AdCountdown", {{1, 1}, {1, 1}, {110, 110}, {-210, -80}});
    paint(clock, kDim);
    countdown_ = &write(clock, "", 54, kWhite);
    // Covers 25 to 135 units from the right edge; the countdown covers 155 to 265, so the two stay
    // 20 apart.
    close_ = &button(safe, "AdCloseButton", {{1, 1}, {1, 1}, {110, 110}, {-80, -80}}, kRed, "X", 60);
    close_->gameObject().setActive(false);
    close_->onClick().add(this, &AdOverlay::closePressed);
}

void AdOverlay::buildConsent(Transform& safe) {
    GameObject& card = element(safe, "ConsentCard", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1240, 680}, {0, 0}});
    paint(card, kCard, true);
    Transform& c = card.transform();
    consentTitle_ = &label(c, "ConsentTitle", {{0.5f, 1}, {0.5f, 1}, {1100, 90}, {0, -70}}, "", 64, kWhite);
    consentText_ = &label(c, "ConsentText", {{0.5f, 1}, {0.5f, 1}, {1100, 230}, {0, -250}}, "", 38, kWhite);
    // As wide as the card's text: the policy's name is long in most languages.
    privacy_ = &button(c, "PrivacyPolicyButton", {{0.5f, 1}, {0.5f, 1}, {760, 64}, {0, -420}}, kClear, "", 38,
                       kLink);
    // With centres at -240 and 240 and a width of 420, the two buttons leave a gap of 60 between
    // them.
    accept_ =
        &button(c, "ConsentAcceptButton", {{0.5f, 0}, {0.5f, 0}, {420, 120}, {-240, 100}}, kGreen, "", 50);
    decline_ =
        &button(c, "ConsentDeclineButton", {{0.5f, 0}, {0.5f, 0}, {420, 120}, {240, 100}}, kGrey, "", 50);
    accept_->onClick().add(this, &AdOverlay::acceptPressed);
    decline_->onClick().add(this, &AdOverlay::declinePressed);
    privacy_->onClick().add(this, &AdOverlay::privacyPressed);
}

void AdOverlay::setWords(const ServiceWords& words) {
    words_ = words;
    writeWords();
}

// Falls back in two steps: the language's line or else the plain one, then the advertisement tag
// if that result is empty. An empty entry for the current language therefore leads to the tag, not
// to the plain line.
std::string AdOverlay::houseLine() const {
    const std::string& line = look_.lineIn(words_.language);
    return line.empty() ? words_.advertisementTag : line;
}

void AdOverlay::writeWords() {
    const std::string line = houseLine();
    setText(bannerTag_, words_.bannerTag);
    setText(bannerLine_, line);
    setText(panelLine_, line);
    writePanelTag();
    setText(consentTitle_, words_.consentTitle);
    setText(consentText_, words_.consentText);
    setCaption(privacy_, words_.privacyPolicy);
    setCaption(accept_, words_.accept);
    setCaption(decline_, words_.decline);
}

// Kept apart from writeWords because the tag also changes with the kind of advertisement.
// rewarded_ survives hiding, so a language change still picks the matching tag.
void AdOverlay::writePanelTag() {
    setText(panelTag_, rewarded_ ? words_.rewardedTag : words_.advertisementTag);
}

void AdOverlay::closePressed() {
    if (onClose) {
        onClose();
    }
}

void AdOverlay::acceptPressed() {
    if (onConsent) {
        onConsent(true);
    }
}

void AdOverlay::declinePressed() {
    if (onConsent) {
        onConsent(false);
    }
}

void AdOverlay::privacyPressed() {
    if (onPrivacyPolicy) {
        onPrivacyPolicy();
    }
}

// Anchors are fractions of the screen: on a 2400 wide screen with a safe area from x = 100 and
// 2200 wide, they become 100 / 2400 and 2300 / 2400.
void AdOverlay::fitSafeArea() {
    const Screen& screen = runtime().screen();
    const Screen::Rect safe = screen.safeArea();
    const std::array<float, 6> now{
        safe.x, safe.y, safe.width, safe.height, float(screen.width()), float(screen.height())};
    // Skips the work while nothing has changed, and avoids dividing by zero when the screen has no
    // size. fitted_ is left alone in that case, so the next usable size is fitted.
    if (now == fitted_ || screen.width() <= 0 || screen.height() <= 0) {
        return;
    }
    fitted_ = now;
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    for (const auto& area : safeAreas_) {
        if (RectTransform* rect = area.get()) {
            rect->setAnchorMin({safe.x / w, safe.y / h});
            rect->setAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
        }
    }
}

void AdOverlay::onUpdate() {
    fitSafeArea();
    if (onFrame) {
        onFrame();
    }
}

void AdOverlay::show(const Ref<GameObject>& part, bool shown) {
    if (GameObject* o = part.get()) {
        o->setActive(shown);
    }
}

// Reads the part's own switch only, not its parents'; a part that no longer exists counts as
// hidden.
bool AdOverlay::isShown(const Ref<GameObject>& part) {
    return part && part->activeSelf();
}

void AdOverlay::showBanner(bool shown) {
    show(banner_, shown);
}

bool AdOverlay::bannerShown() const {
    return isShown(banner_);
}

// The tag and close button are reset before the panel appears, so neither is left over from the
// previous advertisement. The countdown is not touched; the owner follows up with setCountdown.
void AdOverlay::showAdvertisement(bool rewarded) {
    rewarded_ = rewarded;
    writePanelTag();
    showCloseButton(false);
    show(panel_, true);
}

void AdOverlay::hideAdvertisement() {
    show(panel_, false);
}

bool AdOverlay::advertisementShown() const {
    return isShown(panel_);
}

// Zero is still drawn as "0"; only negative values clear and hide the text.
void AdOverlay::setCountdown(int seconds) {
    if (Text* text = countdown_.get()) {
        text->setText(seconds >= 0 ? std::to_string(seconds) : std::string());
        text->gameObject().setActive(seconds >= 0);
    }
}

void AdOverlay::showCloseButton(bool shown) {
    if (Button* close = close_.get()) {
        close->gameObject().setActive(shown);
    }
}

void AdOverlay::showConsent(bool shown) {
    show(consent_, shown);
}

bool AdOverlay::consentShown() const {
    return isShown(consent_);
}

// Checks the whole hierarchy because the consent buttons are never switched off themselves, only
// the dialog above them. The close button needs both its own switch and the panel's.
Button* AdOverlay::shownButton(const Ref<Button>& button) {
    Button* b = button.get();
    return b != nullptr && b->gameObject().activeInHierarchy() ? b : nullptr;
}

Button* AdOverlay::closeButton() const {
    return shownButton(close_);
}
Button* AdOverlay::acceptButton() const {
    return shownButton(accept_);
}
Button* AdOverlay::declineButton() const {
    return shownButton(decline_);
}
Button* AdOverlay::privacyButton() const {
    return shownButton(privacy_);
}

// Unlike the button getters, this returns the text even while it is hidden.
const Text* AdOverlay::countdownText() const {
    return countdown_.get();
}

} // namespace turf
