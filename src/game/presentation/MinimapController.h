#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace turf {

class Button;
class Camera;
class RawImage;

// Opens the full-size map: its image grows from nothing while the map camera widens its
// view; closing shrinks the image and returns the camera to the size it started with.
// Both are fire-and-forget animations; pressing again mid-way starts another over it.
class MinimapController : public Behaviour {
public:
    Ref<Camera> miniMapCamera;
    Ref<RawImage> mapFullSize;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    float fullSizeCameraDistance = 300;
    float openDuration = 0.5f;
    Ease ease = Ease::Linear;

    void onCreate() override;

    void OpenFullSizeMap();
    void CloseFullSizeMap();

    float StartCameraDistance() const { return _startCameraDistance; }

private:
    void Animate(float imageFrom, float imageTo, float cameraTo);

    float _startCameraDistance = 0;
};

} // namespace turf
