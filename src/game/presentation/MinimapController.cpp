/*
 * Runs two tweens side by side, one for the map image's scale and one for the camera's
 * orthographic size. Opening and closing share Animate and differ only in their end values.
 */
#include "game/presentation/MinimapController.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace turf {

void MinimapController::onCreate() {
    if (Button* open = openButton.get()) {
        open->onClick().add(this, &MinimapController::OpenFullSizeMap);
    }
    if (Button* close = closeButton.get()) {
        close->onClick().add(this, &MinimapController::CloseFullSizeMap);
    }
    // Must be read before any animation changes the camera, since closing returns to this size.
    if (Camera* camera = miniMapCamera.get()) {
        _startCameraDistance = camera->orthographicSize();
    }
}

void MinimapController::OpenFullSizeMap() {
    Animate(0, 1, fullSizeCameraDistance);
}

void MinimapController::CloseFullSizeMap() {
    Animate(1, 0, _startCameraDistance);
}

void MinimapController::Animate(float imageFrom, float imageTo, float cameraTo) {
    TweenManager& tweens = TweenManager::of(*this);
    if (RawImage* image = mapFullSize.get()) {
        // The image restarts from the given scale and is always linear; the configured ease
        // applies to the camera alone.
        tweens.scale(image->transform(), imageTo, openDuration).from(imageFrom).ease(Ease::Linear);
    }
    if (Camera* camera = miniMapCamera.get()) {
        const Ref<Camera> target(camera);
        // Starts at the camera's present size, so closing halfway through an opening continues
        // from there without a jump.
        tweens
            .value(camera->orthographicSize(), cameraTo, openDuration,
                   [target](float size) {
                       // The lambda holds a Ref and resolves it at every step, since the camera
                       // may be gone before the tween ends.
                       if (Camera* c = target.get()) {
                           c->setOrthographicSize(size);
                       }
                   })
            .ease(ease)
            .bindTo(*camera);
    }
}

} // namespace turf
