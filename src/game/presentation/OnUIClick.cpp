#include "game/presentation/OnUIClick.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace turf {

void OnUIClick::onCreate() {
    _button = getComponent<Button>();
    _source = getComponent<AudioSource>();
    if (AudioSource* source = _source.get()) {
        // The source only ever speaks for a click, never when the button appears.
        source->setPlayOnAwake(false);
    }
    if (Button* button = _button.get()) {
        button->onClick().add(this, &OnUIClick::OnClick);
    }
}

void OnUIClick::OnClick() {
    if (AudioSource* source = _source.get(); source != nullptr && clip) {
        source->playOneShot(clip);
    }
}

} // namespace turf
