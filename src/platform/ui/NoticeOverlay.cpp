/*
 * Builds one band per message under a single canvas and keeps the bands and their start times in
 * shown_, oldest first. show() creates the objects, records them and restacks; update() destroys
 * the bands whose time is up and restacks the rest. Positions come from a band's index in shown_
 * alone, so stack() has to run after each change to that list.
 */
#include "platform/ui/NoticeOverlay.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace turf {
namespace {

// Canvas units of the 1920 x 1080 reference screen.
constexpr float kMargin = 40.0f;
constexpr float kBandHeight = 150.0f;
constexpr float kGap = 16.0f;
constexpr float kPadding = 36.0f;
constexpr int kFontSize = 34;
constexpr Color kBandColour{0.07f, 0.07f, 0.09f, 0.9f};
constexpr Color kTextColour{1.0f, 0.93f, 0.75f, 1.0f};

} // namespace

NoticeOverlay::NoticeOverlay(Runtime& runtime) : scene_(std::make_unique<Scene>(runtime, "notices")) {
    GameObject& canvas = scene_->createObject("Notices");
    canvas.addComponent<Canvas>().setSortingOrder(1000);
    canvas_ = &canvas;
}

NoticeOverlay::~NoticeOverlay() = default;

void NoticeOverlay::show(const std::string& text) {
    GameObject& band = scene_->createObject("Notice", &canvas_->transform());
    auto& box = band.addComponent<RectTransform>();
    box.setAnchorMin({0.0f, 1.0f});
    box.setAnchorMax({1.0f, 1.0f});
    box.setPivot({0.5f, 1.0f});
    // Both x anchors differ by the full width, so the delta is added to it: on a 1920-wide canvas
    // the band is 1920 - 80 = 1840 wide. The y anchors are equal, so the height is just 150.
    box.setSizeDelta({-2 * kMargin, kBandHeight});
    band.addComponent<Image>().setColor(kBandColour);

    GameObject& line = scene_->createObject("NoticeText", &band.transform());
    auto& inner = line.addComponent<RectTransform>();
    inner.setAnchorMin({0.0f, 0.0f});
    inner.setAnchorMax({1.0f, 1.0f});
    inner.setSizeDelta({-2 * kPadding, -kPadding});
    auto& label = line.addComponent<Text>();
    label.setText(text);
    label.setFontSize(kFontSize);
    label.setAlignment(TextAlignment::MiddleLeft);
    label.setColor(kTextColour);

    shown_.push_back({&band, Clock::now()});
    stack();
}

void NoticeOverlay::update() {
    // One reading of the clock serves both passes below, so the bands destroyed are exactly the
    // entries erased.
    const auto now = Clock::now();
    const auto expired = [&](const Shown& s) {
        return std::chrono::duration<double>(now - s.since).count() >= kShownSeconds;
    };
    if (std::none_of(shown_.begin(), shown_.end(), expired)) {
        return;
    }
    // Destroy before erasing: the entries hold the references needed to reach the bands.
    for (const Shown& s : shown_) {
        if (expired(s) && s.band) {
            scene_->destroy(*s.band);
        }
    }
    std::erase_if(shown_, expired);
    scene_->flushDestroyed();
    stack();
}

// Offsets run down from the top edge: the first band is at -40, the next at -40 - 166 = -206, then
// -372.
void NoticeOverlay::stack() {
    float top = -kMargin;
    for (const Shown& s : shown_) {
        s.band->getComponent<RectTransform>()->setAnchoredPosition({0.0f, top});
        top -= kBandHeight + kGap;
    }
}

} // namespace turf
