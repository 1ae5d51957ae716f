#pragma once
// The scene's directional light (sun). It shines along its object's forward (+Z);
// the renderer uses the first active one it finds.

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class Light final : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float v) { intensity_ = v; }
    // World direction the light travels in.
    Vec3 direction() const;

    void onEnable() override;
    void onDisable() override;

private:
    Color color_{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity_ = 1.0f;
};

} // namespace turf
