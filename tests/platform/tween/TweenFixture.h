#pragma once
// A headless scene with the tween module, an image-like target and a way to run frames.

#include <gtest/gtest.h>

#include "platform/tween/RegisterTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweenable.h"
#include "support/TestWorld.h"

namespace turf::test {

// Stands in for a UI image: an alpha and a fill amount on a component.
class FakeImage : public Component, public Fadable, public Fillable {
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float alpha) override { alpha_ = alpha; }
    float fillAmount() const override { return fill_; }
    void setFillAmount(float amount) override { fill_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float alpha_ = 1.0f;
    float fill_ = 1.0f;
};

class TweenFixture : public ::testing::Test {
protected:
    TestWorld world{{registerTween}};
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": []})"));
    TweenManager& tweens = *scene.system<TweenManager>();

    // Frames as the engine runs them: the scene's steps, then the tweens.
    void run(float seconds, float dt = 0.25f) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) {
            world.frame(dt);
            tweens.update(dt);
        }
    }
    FakeImage& image(const char* name = "Image") {
        return scene.createObject(name).addComponent<FakeImage>();
    }
};

} // namespace turf::test
