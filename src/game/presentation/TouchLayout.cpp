/*
 * Places and scales the movable controls from saved text or from the places they had at the start.
 * onStart records those defaults, then Apply merges them with the entry stored for the current
 * screen shape and puts each control in place; a change of screen size runs Apply again. Move and
 * SetScale change only the live controls, so their result lasts past the next Apply only after
 * Save. Controls are matched by index in memory and by object name in the store.
 */
#include "game/presentation/TouchLayout.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/store/StoreView.h"
#include "platform/ui/RectTransform.h"

namespace turf {

namespace {
struct Aspect {
    const char* name;
    float ratio;
};
constexpr std::array<Aspect, 6> kAspects = {{{"4x3", 4.0f / 3.0f},
                                             {"3x2", 1.5f},
                                             {"16x10", 1.6f},
                                             {"16x9", 16.0f / 9.0f},
                                             {"2x1", 2.0f},
                                             {"21x9", 7.0f / 3.0f}}};

// A control without a parent gets a default placement.
UiPlacement parentPlacement(const RectTransform& control) {
    const Transform* parent = control.transform().parent();
    return parent != nullptr ? RectTransform::placementOf(parent->gameObject()) : UiPlacement{};
}

// Screen pixels per unit of the control's anchoredPosition.
float pixelsPerUnit(const RectTransform& control) {
    const float scale = parentPlacement(control).verticalScale();
    // The result is used as a divisor, so a scale of zero or less is replaced by 1.
    return scale > 0.0f ? scale : 1.0f;
}
} // namespace

// 1920 by 1080 has ratio 1.78 and gives "16x9"; 2400 by 1080 has 2.22, which is nearer to 7/3 than
// to 2, and gives "21x9"; 800 by 1280 gives "portrait-16x10". The short side counts as at least 1,
// so an empty screen causes no division by zero.
std::string TouchLayout::sizeClass(int width, int height) {
    const bool portrait = height > width;
    const float longSide = static_cast<float>(portrait ? height : width);
    const float shortSide = static_cast<float>(std::max(1, portrait ? width : height));
    const float ratio = longSide / shortSide;
    const Aspect* nearest = &kAspects[0];
    for (const Aspect& a : kAspects) {
        if (std::abs(a.ratio - ratio) < std::abs(nearest->ratio - ratio)) {
            nearest = &a;
        }
    }
    return std::string(portrait ? "portrait-" : "") + nearest->name;
}

std::string TouchLayout::StoreKey() const {
    const Screen& screen = runtime().screen();
    return "TouchLayout_" + sizeClass(screen.width(), screen.height());
}

// The defaults have to be read before Apply moves anything, or Reset would return to saved places.
// An empty reference still adds a Place, which keeps defaults_ in step with controls by index.
void TouchLayout::onStart() {
    defaults_.clear();
    for (const Ref<RectTransform>& ref : controls) {
        const RectTransform* control = ref.get();
        defaults_.push_back(control != nullptr
                                ? Place{control->anchoredPosition(), control->transform().localScale().x}
                                : Place{});
    }
    Apply();
}

void TouchLayout::onUpdate() {
    const Screen& screen = runtime().screen();
    if (screen.width() != appliedWidth_ || screen.height() != appliedHeight_) {
        Apply();
    }
}

RectTransform* TouchLayout::Control(std::size_t index) const {
    return index < controls.size() ? controls[index].get() : nullptr;
}

void TouchLayout::Move(std::size_t index, Vec2 screenDelta) {
    if (RectTransform* control = Control(index)) {
        // screenDelta is in pixels while the position is in the parent's units: at a scale of 2, a
        // drag of 30 pixels moves the control by 15.
        control->setAnchoredPosition(control->anchoredPosition() + screenDelta / pixelsPerUnit(*control));
        KeepOnScreen(*control);
    }
}

void TouchLayout::SetScale(std::size_t index, float scale) {
    if (RectTransform* control = Control(index)) {
        Put(*control, {control->anchoredPosition(), scale});
    }
}

float TouchLayout::ScaleOf(std::size_t index) const {
    const RectTransform* control = Control(index);
    return control != nullptr ? control->transform().localScale().x : 1.0f;
}

// Writes one "name x y scale;" entry per control, the form that StoredPlaces reads back. Empty
// references are left out, which is harmless as entries are found by name.
void TouchLayout::Save() {
    std::ostringstream out;
    for (const Ref<RectTransform>& ref : controls) {
        if (const RectTransform* control = ref.get()) {
            const Vec2 at = control->anchoredPosition();
            out << control->gameObject().name() << ' ' << at.x << ' ' << at.y << ' '
                << control->transform().localScale().x << ';';
        }
    }
    store().setString(StoreKey(), out.str());
}

void TouchLayout::Reset() {
    // The key has to go first, since Apply reads the store again and would otherwise bring the
    // saved places back.
    store().deleteKey(StoreKey());
    Apply();
}

void TouchLayout::Apply() {
    const Screen& screen = runtime().screen();
    // Recording the size here is what stops onUpdate from applying again on the next frame.
    appliedWidth_ = screen.width();
    appliedHeight_ = screen.height();
    const std::vector<Place> places = StoredPlaces();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (RectTransform* control = controls[i].get()) {
            Put(*control, places[i]);
        }
    }
}

void TouchLayout::Put(RectTransform& control, const Place& place) {
    const float scale = math::clamp(place.scale, minimumScale, maximumScale);
    control.setAnchoredPosition(place.position);
    control.transform().setLocalScale(Vec3(scale, scale, 1.0f));
    // Comes last because the control's screen rectangle depends on both the position and the scale
    // just set.
    KeepOnScreen(control);
}

void TouchLayout::KeepOnScreen(RectTransform& control) {
    const UiRect bounds = parentPlacement(control).screenRect();
    const UiRect shown = control.screenRect();
    Vec2 shift{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // low is positive when the control sticks out below or to the left, high is negative when
        // it sticks out above or to the right. With bounds 0 to 1000 and a control at 950 to 1050,
        // low is -950 and high is -50, so it shifts by -50.
        const float low = bounds.min()[axis] - shown.min()[axis];
        const float high = bounds.max()[axis] - shown.max()[axis];
        // Larger than the safe area: keep its lower-left corner in view.
        shift[axis] = low > 0.0f ? low : (high < 0.0f ? std::max(high, low) : 0.0f);
    }
    if (shift != Vec2(0.0f)) {
        control.setAnchoredPosition(control.anchoredPosition() + shift / pixelsPerUnit(control));
    }
}

// The shipped places, overridden by what is saved for this screen shape. A saved entry
// that does not read as "name x y scale" is skipped, so a damaged value costs the
// player that control's place and nothing else.
std::vector<TouchLayout::Place> TouchLayout::StoredPlaces() const {
    std::vector<Place> places = defaults_;
    // Guarantees one place per control, so Apply can index the result without a check.
    places.resize(controls.size());
    const std::string key = StoreKey();
    if (!store().hasKey(key)) {
        return places;
    }
    std::istringstream entries(store().getString(key));
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::istringstream fields(entry);
        std::string name;
        Place place;
        if (!(fields >> name >> place.position.x >> place.position.y >> place.scale) ||
            !std::isfinite(place.position.x) || !std::isfinite(place.position.y) ||
            !std::isfinite(place.scale)) {
            log::warning("touch layout: skipping the unreadable entry '" + entry + "' of " + key);
            continue;
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (const RectTransform* control = controls[i].get();
                control && control->gameObject().name() == name) {
                // An entry whose name matches no control has no effect, and a later entry with the
                // same name replaces an earlier one.
                places[i] = place;
            }
        }
    }
    return places;
}

} // namespace turf
