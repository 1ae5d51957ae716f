#pragma once

#include "platform/di/Registration.h"

namespace turf {

// The UI's component types (Canvas, RectTransform, Image, RawImage, Text, Button,
// PointerTrigger, the on-screen Joystick), every scene's UiSystem and the sprite loader (PNG files and JSON
// colour sprites).
void registerUi(Registration& r);

} // namespace turf
