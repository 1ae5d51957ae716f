/*
 * Subscribes to a button's click event on start and turns each click into a new count, label text,
 * log line and sound. Label and sound may be missing; counting and logging go on without them.
 */
#include "game/testscenes/SandboxClicker.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

void SandboxClicker::onStart() {
    if (Text* t = label.get()) {
        t->setText("Clicks: 0");
    }
    if (Button* b = button.get()) {
        b->onClick().add(this, &SandboxClicker::OnClick);
    } else {
        log::warning(gameObject().name() + ": SandboxClicker has no button to count");
    }
}

void SandboxClicker::onDestroy() {
    // The button may already be gone when this object is destroyed, so it is checked again.
    if (Button* b = button.get()) {
        b->onClick().remove(this, &SandboxClicker::OnClick);
    }
}

void SandboxClicker::OnClick() {
    ++_clicks;
    const std::string text = "Clicks: " + std::to_string(_clicks);
    if (Text* t = label.get()) {
        t->setText(text);
    }
    log::info(text);
    if (AudioSource* s = clickSound.get()) {
        s->play();
    }
}

} // namespace turf
