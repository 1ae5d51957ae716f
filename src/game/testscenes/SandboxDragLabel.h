#pragma once

#include "platform/scene/Component.h"

namespace turf {

class FixedTouchField;
class Text;

// Test-scene helper: shows how far the pointer has travelled over a touch field during
// the current (or last) drag, in screen pixels ("Drag: 200 px"), and logs the total
// when the drag ends.
class SandboxDragLabel : public Behaviour {
public:
    Ref<FixedTouchField> field;
    Ref<Text> label;

    float distance() const { return _distance; }

    void onStart() override;
    void onUpdate() override;

private:
    void show();

    float _distance = 0;
    bool _wasPressed = false;
};

} // namespace turf
