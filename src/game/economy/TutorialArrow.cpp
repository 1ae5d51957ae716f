/*
 * Pulses the arrow's image with two linked tweens: a looping sequence holds the fade-in, whose
 * completion callback starts the fade-out. Enabling the arrow runs Pulse and disabling it runs
 * StopPulse, both relying on the image found in onCreate.
 */
#include "game/economy/TutorialArrow.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace turf {

void TutorialArrow::onCreate() {
    _image = getComponent<Image>();
}

void TutorialArrow::Pulse() {
    // Comes before the image check, so an earlier pulse ends even if the image has since gone.
    StopPulse();
    Image* image = _image.get();
    if (image == nullptr) {
        return;
    }
    TweenManager& tweens = TweenManager::of(*this);
    // The callback may run after the arrow is destroyed, so it holds a Ref and looks the arrow up
    // again instead of capturing this.
    const Ref<TutorialArrow> self = this;
    Tween fadeIn =
        tweens.fade(*image, maxFade, scaleDuration).from(minFade).ease(scaleEase).onComplete([self] {
            TutorialArrow* arrow = self.get();
            if (Image* i = arrow ? arrow->_image.get() : nullptr) {
                arrow->_fadeOut = TweenManager::of(*arrow)
                                      .fade(*i, arrow->minFade, arrow->scaleDuration)
                                      .from(arrow->maxFade)
                                      .ease(arrow->scaleEase);
            }
        });
    _pulse = tweens.sequence().append(fadeIn).loops(-1, loopType);
}

void TutorialArrow::StopPulse() {
    _pulse.kill();
    // The fade-out is started outside the sequence, so killing _pulse alone would leave it running
    // on the image.
    _fadeOut.kill();
}

} // namespace turf
