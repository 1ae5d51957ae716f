#include "game/presentation/Subtitles.h"

#include <algorithm>

#include "game/core/CarBoardingChannel.h"
#include "game/player/PlayerVoices.h"
#include "game/presentation/UiStrings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
constexpr const char* kKey = "Subtitles";
constexpr const char* kHide = "HideSubtitle";
constexpr const char* kRefit = "RefitSubtitle";
constexpr float kRoomAcrossTheWhole = 1e9f;
} // namespace

void Subtitles::onCreate() {
    PlayerVoices::OnLineSpoken.add(this, &Subtitles::OnLineSpoken);
    // The car's controls replace the ones on foot within the same frame; the box is
    // fitted again once they have.
    CarBoardingChannel::OnPlayerEnterCar.add(this, &Subtitles::OnCarEntered);
    CarBoardingChannel::OnPlayerExitCar.add(this, &Subtitles::FitBoxSoon);
    _settingWatch = store().watch(kKey, [this](const std::string&) { ApplySetting(); });
}

void Subtitles::onStart() {
    ApplySetting();
}

void Subtitles::onDestroy() {
    PlayerVoices::OnLineSpoken.remove(this, &Subtitles::OnLineSpoken);
    CarBoardingChannel::OnPlayerEnterCar.remove(this, &Subtitles::OnCarEntered);
    CarBoardingChannel::OnPlayerExitCar.remove(this, &Subtitles::FitBoxSoon);
    store().unwatch(_settingWatch);
}

bool Subtitles::IsShown() const {
    const Text* label = _label.get();
    return label != nullptr && label->gameObject().activeInHierarchy() && !label->text().empty();
}

void Subtitles::OnLineSpoken(const std::string& key, float seconds) {
    Show(ui_strings::text(key, ui_strings::currentLanguage(store())));
    // Drops the hide still pending from the previous line, which would otherwise cut this one
    // short.
    cancelInvoke(kHide);
    // A line of 0.8 s stays for the default 2.5 s, one of 4 s for 4 s.
    invoke(kHide, std::max(seconds, minimumSeconds), [this] { Show({}); });
}

void Subtitles::Show(const std::string& line) {
    _line = line;
    ApplySetting();
}

void Subtitles::ApplySetting() {
    _enabledSetting = !store().hasKey(kKey) || store().getInt(kKey) != 0;
    Text* label = _label.get();
    if (label == nullptr) {
        return;
    }
    label->setText(_enabledSetting ? _line : std::string());
    GameObject* box = _box ? _box.get() : &label->gameObject();
    box->setActive(_enabledSetting && !_line.empty());
    FitBox();
}

void Subtitles::OnCarEntered(Transform*, Vec3) {
    FitBoxSoon();
}

void Subtitles::FitBoxSoon() {
    invoke(kRefit, 0.0f, [this] { FitBox(); });
}

void Subtitles::FitBox() {
    Text* label = _label.get();
    auto* bar = gameObject().getComponent<RectTransform>();
    auto* box = _box ? _box->getComponent<RectTransform>() : nullptr;
    if (label == nullptr || bar == nullptr || box == nullptr || label->text().empty()) {
        return;
    }
    const UiPlacement barPlace = bar->placement();
    const float pixelsPerUnit = barPlace.verticalScale();
    if (pixelsPerUnit <= 0.0f) {
        return;
    }
    const Vec2 barSize = barPlace.size();
    // The label sits inside the box short of its sides by this much (canvas units); half
    // of it is kept above and below a line that grows the box.
    const auto* labelRect = label->gameObject().getComponent<RectTransform>();
    const float inset = labelRect != nullptr ? std::max(0.0f, -labelRect->sizeDelta().x) : 0.0f;
    const float widest = std::min(barSize.x, std::max(minimumWidth, RoomAcross() / pixelsPerUnit));
    const TextLayout line = label->layoutAt(pixelsPerUnit, {widest - inset, barSize.y});
    // A little slack, so the line does not wrap again in a box exactly its width.
    const float width = std::min(widest, line.width() / pixelsPerUnit + inset + 2.0f);
    const float height = std::max(barSize.y, line.height() / pixelsPerUnit + inset * 0.5f);
    box->setAnchorMin({0.5f, 0.0f});
    box->setAnchorMax({0.5f, 0.0f});
    box->setPivot({0.5f, 0.0f});
    box->setAnchoredPosition({0.0f, 0.0f});
    box->setSizeDelta({width, height});
}

// Twice the distance from the bar's centre to the nearest shown control beside it that
// reaches into the bar's height.
float Subtitles::RoomAcross() const {
    const UiRect bar = gameObject().getComponent<RectTransform>()->screenRect();
    const float centre = bar.center().x;
    float half = kRoomAcrossTheWhole;
    for (const Ref<RectTransform>& control : keepClearOf) {
        const RectTransform* c = control.get();
        if (c == nullptr || !c->gameObject().activeInHierarchy()) {
            continue;
        }
        const UiRect r = c->screenRect();
        if (r.width <= 0.0f || r.y >= bar.y + bar.height || r.y + r.height <= bar.y) {
            continue;
        }
        half = std::min(half, r.center().x < centre ? centre - (r.x + r.width) : r.x - centre);
    }
    return 2.0f * std::max(half, 0.0f);
}

} // namespace turf
