#pragma once
// Something a canvas draws: an image, a raw image or a text label. A graphic is shown
// while its object is active and the component enabled; it catches pointers over its
// rectangle while raycastTarget is set (also when fully transparent).

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tweenable.h"

namespace turf {

class Graphic : public Component, public Fadable {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // The colour's alpha.
    float alpha() const override { return color_.a; }
    void setAlpha(float alpha) override;

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }

private:
    Color color_{};
    bool raycastTarget_ = true;
};

} // namespace turf
