#include <string>
#include <vector>

#include "TweenFixture.h"

namespace turf {
namespace {

using test::FakeImage;
using Tweens = test::TweenFixture;

TEST_F(Tweens, LinearScaleFromOneShrinksEvenlyAndEndsExactlyAtZero) {
    Transform& enemy = scene.createObject("Enemy").transform();
    int completions = 0;
    Tween shrink = tweens.scale(enemy, 0.0f, 5.0f).from(1.0f).ease(Ease::Linear).onComplete([&] {
        ++completions;
        enemy.gameObject().setActive(false);
    });
    EXPECT_EQ(enemy.localScale(), Vec3(1.0f)); // the start value is written at once

    for (int second = 1; second <= 4; ++second) {
        run(1.0f, 1.0f);
        // One second of five takes away 0.2, so the scale reads 0.8, 0.6, 0.4 and 0.2 while the
        // tween is still running.
        EXPECT_FLOAT_EQ(enemy.localScale().y, 1.0f - 0.2f * static_cast<float>(second)) << second;
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(shrink.isActive());
    }
    run(1.0f, 1.0f);
    EXPECT_EQ(enemy.localScale(), Vec3(0.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(shrink.isActive());
    // More frames after the end must not run the completion again.
    run(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, FramesThatAddUpToTheDurationFinishOnTheEndValue) {
    struct Case {
        float duration;
        float dt;
        int frames;
    };
    // Rounded steps such as sixty times 1/60 need not add up to the exact duration. The tween must
    // still finish on the last of these frames and not one later.
    for (const Case c : {Case{0.3f, 0.1f, 3}, Case{1.0f, 1.0f / 60.0f, 60}, Case{0.5f, 0.1f, 5}}) {
        FakeImage& img = image();
        bool done = false;
        tweens.fade(img, 0.7f, c.duration).from(0.1f).onComplete([&] { done = true; });
        for (int i = 0; i < c.frames; ++i) {
            // The manager is updated directly, so the number of updates is exactly the one in the
            // table.
            tweens.update(c.dt);
        }
        EXPECT_TRUE(done) << c.duration << " s in frames of " << c.dt;
        // Compared exactly: the last update has to write the end value itself, not a value
        // interpolated close to it.
        EXPECT_EQ(img.alpha(), 0.7f) << c.duration << " s in frames of " << c.dt;
    }
}

TEST_F(Tweens, EasingCurvesBendThePath) {
    struct Case {
        Ease ease;
        float atHalfTime;
    };
    for (const Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                         Case{Ease::InCubic, 0.125f}}) {
        FakeImage& img = image();
        tweens.fade(img, 1.0f, 2.0f).from(0.0f).ease(c.ease);
        // Half of the two seconds, so the curve is read at 0.5; InCubic gives 0.5 * 0.5 * 0.5 =
        // 0.125.
        tweens.update(1.0f);
        EXPECT_FLOAT_EQ(img.alpha(), c.atHalfTime) << toString(c.ease);
        tweens.update(1.0f);
        EXPECT_EQ(img.alpha(), 1.0f) << toString(c.ease);
    }
}

TEST_F(Tweens, WithoutAStartValueATweenStartsWhereItsTargetIsWhenItBegins) {
    FakeImage& delayed = image("Delayed");
    tweens.fade(delayed, 0.0f, 1.0f).delay(1.0f);
    FakeImage& preset = image("Preset");
    tweens.fade(preset, 0.0f, 1.0f).delay(1.0f).from(0.8f);
    EXPECT_FLOAT_EQ(delayed.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(preset.alpha(), 0.8f); // applied at once, even though the tween waits

    run(0.5f);
    delayed.setAlpha(0.4f); // changed during the delay: this is where the tween starts
    EXPECT_FLOAT_EQ(preset.alpha(), 0.8f);
    // This ends at 1.5 s, half a second after the delay. One fade is half way from 0.4 to 0, the
    // other half way from 0.8 to 0.
    run(1.0f);
    EXPECT_FLOAT_EQ(delayed.alpha(), 0.2f);
    EXPECT_FLOAT_EQ(preset.alpha(), 0.4f);
}

TEST_F(Tweens, LoopTypesRepeatTheirOwnWay) {
    struct Case {
        LoopType type;
        Ease ease;
        float at1_25s;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, Ease::Linear, 2.5f, 10.0f},
        {LoopType::Yoyo, Ease::Linear, 7.5f, 0.0f},
        // Backwards the curve plays in reverse time: 10 * InQuad(0.75).
        {LoopType::Yoyo, Ease::InQuad, 5.625f, 0.0f},
        {LoopType::Incremental, Ease::Linear, 12.5f, 20.0f},
    };
    for (const Case& c : cases) {
        // A value outside the tween's range, so a setter that was never called would show up in
        // the checks.
        float value = -1.0f;
        int completions = 0;
        tweens.value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
            .ease(c.ease)
            .loops(2, c.type)
            .onComplete([&] { ++completions; });
        run(1.25f);
        EXPECT_FLOAT_EQ(value, c.at1_25s) << toString(c.type) << " " << toString(c.ease);
        run(0.75f);
        EXPECT_FLOAT_EQ(value, c.atEnd) << toString(c.type) << " " << toString(c.ease);
        // The completion belongs to the whole tween and not to each pass, so two loops give one
        // call.
        EXPECT_EQ(completions, 1) << toString(c.type);
    }
}

TEST_F(Tweens, EndlessLoopsNeverComplete) {
    float value = 0.0f;
    bool done = false;
    Tween pulse =
        tweens.value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).loops(-1, LoopType::Yoyo).onComplete([&] {
            done = true;
        });
    // After 101 full passes, a quarter of the next is done. Counting from 0 that pass is number
    // 101, an odd one, so Yoyo runs it back from 1 to 0.75.
    run(101.25f);
    EXPECT_FLOAT_EQ(value, 0.75f); // pass 101 runs backwards
    EXPECT_TRUE(pulse.isActive());
    EXPECT_FALSE(done);
}

TEST_F(Tweens, CompletionCallbacksRunOnceInOrderAfterTheEndValueAndMayStartTheNextTween) {
    // The damage flash: fade in, and when that completes, fade out from full.
    FakeImage& overlay = image("Overlay");
    // Both callbacks write here, which shows their order. The first must see alpha 1.0, so the end
    // value was written before it ran.
    std::vector<std::string> journal;
    tweens.fade(overlay, 1.0f, 0.5f)
        .from(0.0f)
        .onComplete([&] { journal.push_back("first sees " + std::to_string(overlay.alpha())); })
        .onComplete([&] {
            journal.push_back("second");
            tweens.fade(overlay, 0.0f, 0.5f).from(1.0f);
        });
    std::vector<float> alphas;
    // The first fade takes two updates, 0.5 and 1.0. The second starts at 1.0 and takes the next
    // two, 0.5 and 0.0, and the fifth finds nothing left to run.
    for (int i = 0; i < 5; ++i) {
        tweens.update(0.25f);
        alphas.push_back(overlay.alpha());
    }
    // The fade-out started inside the update waits for the next one.
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(journal, (std::vector<std::string>{"first sees " + std::to_string(1.0f), "second"}));
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Tweens, EachKindDrivesItsOwnProperty) {
    Transform& parent = scene.createObject("Parent").transform();
    // The parent's offset makes world and local positions differ. Moving the child to world (14,
    // 2, 0) has to end at local (4, 2, 0).
    parent.setPosition({10, 0, 0});
    Transform& worldMover = scene.createObject("WorldMover", &parent).transform();
    Transform& localMover = scene.createObject("LocalMover", &parent).transform();
    Transform& scaled = scene.createObject("Scaled").transform();
    FakeImage& bar = image("Bar");
    bar.setFillAmount(1.0f);
    float size = 0.0f;

    tweens.move(worldMover, {14, 2, 0}, 1.0f);
    tweens.moveLocal(localMover, {0, 4, 2}, 1.0f);
    tweens.scale(scaled, Vec3(3, 1, 5), 1.0f);
    tweens.fill(bar, 0.5f, 1.0f);
    tweens.value(100.0f, 300.0f, 1.0f, [&](float v) { size = v; });
    // No frame has run yet: a value tween passes its start value to the setter when it is created.
    EXPECT_FLOAT_EQ(size, 100.0f);

    // Half way between start and end: world x goes from 10 to 14 and passes 12, and scale goes
    // from (1, 1, 1) to (3, 1, 5) and passes (2, 1, 3).
    run(0.5f);
    EXPECT_TRUE(math::approximatelyEqual(worldMover.position(), Vec3(12, 1, 0)));
    EXPECT_TRUE(math::approximatelyEqual(localMover.localPosition(), Vec3(0, 2, 1)));
    EXPECT_TRUE(math::approximatelyEqual(scaled.localScale(), Vec3(2, 1, 3)));
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(size, 200.0f);

    run(0.5f);
    EXPECT_TRUE(math::approximatelyEqual(worldMover.position(), Vec3(14, 2, 0)));
    EXPECT_TRUE(math::approximatelyEqual(worldMover.localPosition(), Vec3(4, 2, 0)));
    EXPECT_EQ(localMover.localPosition(), Vec3(0, 4, 2));
    EXPECT_EQ(scaled.localScale(), Vec3(3, 1, 5));
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(size, 300.0f);
}

TEST_F(Tweens, OverlappingTweensOnOneTargetAllRunAndTheLatestWritesLast) {
    FakeImage& img = image();
    bool longDone = false;
    bool shortDone = false;
    tweens.fade(img, 0.0f, 1.0f).from(1.0f).onComplete([&] { longDone = true; });
    run(0.5f);
    tweens.fade(img, 1.0f, 0.25f).from(0.5f).onComplete([&] { shortDone = true; });
    // At 0.75 s the long fade writes 0.25 and the short one then writes its end value 1.0, which
    // is what remains.
    run(0.25f);
    EXPECT_TRUE(shortDone);
    EXPECT_FLOAT_EQ(img.alpha(), 1.0f); // both wrote this frame; the later one last
    run(0.25f);
    EXPECT_TRUE(longDone); // the first one was never stopped
    EXPECT_FLOAT_EQ(img.alpha(), 0.0f);
}

TEST_F(Tweens, DestroyingTheTargetStopsItsTweensSilently) {
    GameObject& enemy = scene.createObject("Enemy");
    FakeImage& badge = enemy.addComponent<FakeImage>();
    Transform& bystander = scene.createObject("Bystander").transform();
    int callbacks = 0;
    int setterCalls = 0;
    Tween shrink = tweens.scale(enemy.transform(), 0.0f, 2.0f).from(1.0f).onComplete([&] { ++callbacks; });
    Tween fade = tweens.fade(badge, 0.0f, 2.0f).onComplete([&] { ++callbacks; });
    // A value tween knows only its setter and has no target of its own. bindTo ties it to the
    // object, so that it stops with it.
    Tween bound = tweens.value(0.0f, 1.0f, 2.0f, [&](float) { ++setterCalls; }).bindTo(enemy).onComplete([&] {
        ++callbacks;
    });
    bool bystanderDone = false;
    tweens.moveLocal(bystander, {1, 0, 0}, 2.0f).onComplete([&] { bystanderDone = true; });

    run(1.0f);
    scene.destroy(enemy);
    // Counted after the destroy request and before the next frame, so even one further setter call
    // would be noticed.
    const int callsBeforeDestroy = setterCalls;
    run(2.0f); // the first frame flushes the deletion, then the tweens run

    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(setterCalls, callsBeforeDestroy);
    EXPECT_FALSE(shrink.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(bound.isActive());
    // The tween on the other object had one second left and completes, so only the tweens of the
    // destroyed object were stopped.
    EXPECT_TRUE(bystanderDone);
    shrink.kill(); // harmless on a stopped tween
}

TEST_F(Tweens, DestroyingJustTheTargetComponentStopsItsTween) {
    GameObject& holder = scene.createObject("Holder");
    FakeImage& img = holder.addComponent<FakeImage>();
    Tween fade = tweens.fade(img, 0.0f, 1.0f);
    // Only the component goes and its object stays, so the tween has to follow the component it
    // writes to.
    scene.destroy(img);
    run(1.0f);
    EXPECT_FALSE(fade.isActive());
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Tweens, KillStopsWhereItIsWithoutCallbacks) {
    FakeImage& img = image();
    bool done = false;
    Tween fade = tweens.fade(img, 0.0f, 1.0f).from(1.0f).onComplete([&] { done = true; });
    Tween other = tweens.fill(img, 0.0f, 1.0f);
    run(0.5f);
    fade.kill();
    EXPECT_FALSE(fade.isActive());
    run(1.0f);
    // The fade was killed half way and leaves its last value in place, neither finishing nor going
    // back to the start.
    EXPECT_FLOAT_EQ(img.alpha(), 0.5f);
    EXPECT_FALSE(done);

    tweens.scale(scene.createObject("S").transform(), 2.0f, 1.0f);
    tweens.killAll();
    EXPECT_EQ(tweens.runningCount(), 0u);
    // A default handle refers to no tween. Killing it does nothing, and it reports that it is not
    // active.
    TweenHandle{}.kill();
    EXPECT_FALSE(TweenHandle{}.isActive());
}

TEST_F(Tweens, AllTweensEndWithTheirScene) {
    FakeImage& img = image();
    bool done = false;
    Tween fade = tweens.fade(img, 0.0f, 1.0f).onComplete([&] { done = true; });
    Sequence seq = tweens.sequence().appendInterval(1.0f);
    run(0.5f);
    // This ends the scene and its tween manager, so the references to them and to the image must
    // not be used afterwards. The handles outlive the manager and can still be asked or killed.
    world.scene.reset();
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(seq.isActive());
    fade.kill();
    EXPECT_FALSE(done);
}

TEST(TweenModule, EverySceneHasItsOwnManagerReachableFromItsComponents) {
    test::TestWorld world{{registerTween}};
    Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [{"name": "A"}]})"));
    TweenManager* manager = scene.system<TweenManager>();
    ASSERT_NE(manager, nullptr);
    // Any component leads to the manager of its own scene, so code holding only a transform can
    // start tweens.
    EXPECT_EQ(&TweenManager::of(scene.find("A")->transform()), manager);
}

} // namespace
} // namespace turf
