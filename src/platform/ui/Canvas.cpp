/*
 * Fits the canvas to the screen by height and lets the width follow from the aspect. size() and
 * placement() both go through screenPlacement, while scaleFactor repeats its height ratio, so the
 * two have to change together. A new sorting order, like enabling or disabling, is reported to the
 * scene's UiSystem when it has one.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UiSystem.h"

namespace turf {

UiPlacement Canvas::screenPlacement(const Screen& screen, Vec2 referenceResolution) {
    const Vec2 pixels(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // A reference height of zero or less gives scale 0 and an empty rectangle instead of a
    // division by zero.
    const float scale = referenceResolution.y > 0.0f ? pixels.y / referenceResolution.y : 0.0f;
    UiPlacement p;
    const Vec2 size = scale > 0.0f ? pixels / scale : Vec2(0.0f);
    p.min = -size * 0.5f;
    p.max = size * 0.5f;
    // Column by column, so the last three numbers are the translation: on a 2560×1440 screen with
    // reference height 1080, the scale is 1.333 and canvas point (0, 0) lands on pixel (1280,
    // 720).
    p.toScreen = glm::mat3(scale, 0, 0, 0, scale, 0, pixels.x * 0.5f, pixels.y * 0.5f, 1);
    return p;
}

void Canvas::setSortingOrder(int order) {
    sortingOrder_ = order;
    tellUi();
}

void Canvas::tellUi() const {
    if (UiSystem* ui = UiSystem::find(scene())) {
        ui->canvasesChanged();
    }
}

float Canvas::scaleFactor() const {
    const Screen& screen = runtime().screen();
    return referenceResolution_.y > 0.0f ? static_cast<float>(screen.height()) / referenceResolution_.y
                                         : 0.0f;
}

Vec2 Canvas::size() const {
    return placement().size();
}

UiPlacement Canvas::placement() const {
    return screenPlacement(runtime().screen(), referenceResolution_);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().getComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace turf
