#include "game/testscenes/SandboxDragLabel.h"

#include <cmath>
#include <string>

#include "game/player/FixedTouchField.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"

namespace turf {

void SandboxDragLabel::onStart() {
    show();
}

void SandboxDragLabel::onUpdate() {
    const FixedTouchField* f = field.get();
    if (f == nullptr) {
        return;
    }
    if (f->Pressed && !_wasPressed) {
        _distance = 0;
    }
    // The field zeroes TouchDist while released, so reading it every frame is safe
    // whichever of the two components runs first: the last step of a drag is counted
    // on the frame after it when this one runs first.
    _distance += glm::length(f->TouchDist);
    show();
    if (!f->Pressed && _wasPressed) {
        log::info("Drag: " + std::to_string(static_cast<int>(std::lround(_distance))) + " px");
    }
    _wasPressed = f->Pressed;
}

void SandboxDragLabel::show() {
    if (Text* t = label.get()) {
        t->setText("Drag: " + std::to_string(static_cast<int>(std::lround(_distance))) + " px");
    }
}

} // namespace turf
