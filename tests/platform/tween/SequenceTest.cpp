/*
 * Checks sequences, which play tweens, pauses and callbacks one after another on a shared
 * timeline. The fixture's run() advances the scene and then the tween manager in frames of 0.25 s,
 * and the tests look at the targets and at the recorded callbacks in between. Looping, destruction
 * of a target and the moment at which a tween may still join are covered too.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace turf {
namespace {

using test::FakeImage;
using Sequences = test::TweenFixture;

TEST_F(Sequences, ACallbackThenAFadePlayInOrder) {
    FakeImage& arrow = image("Arrow");
    std::vector<std::string> journal;
    Sequence seq =
        tweens.sequence()
            .appendCallback([&] { journal.push_back("callback at " + std::to_string(arrow.alpha())); })
            .append(tweens.fade(arrow, 1.0f, 1.0f).from(0.0f))
            .onComplete([&] { journal.push_back("done at " + std::to_string(arrow.alpha())); });
    // No frame has run yet: from() writes the start value even for a tween inside a sequence.
    EXPECT_FLOAT_EQ(arrow.alpha(), 0.0f);

    run(0.5f);
    EXPECT_FLOAT_EQ(arrow.alpha(), 0.5f);
    // The callback saw alpha 0, so it ran before the fade moved the image, although both fall into
    // the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"callback at " + std::to_string(0.0f)}));
    EXPECT_TRUE(seq.isActive());
    run(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"callback at " + std::to_string(0.0f),
                                                 "done at " + std::to_string(1.0f)}));
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(Sequences, EachTweenStartsWhereTheTargetIsWhenItsTurnComes) {
    Transform& t = scene.createObject("Mover").transform();
    int calls = 0;
    tweens.sequence()
        .append(tweens.moveLocal(t, {1, 0, 0}, 1.0f))
        .appendInterval(0.5f)
        .appendCallback([&] { ++calls; })
        .append(tweens.moveLocal(t, {1, 2, 0}, 1.0f));
    // At 1.25 s the first move is over and the pause, from 1.0 to 1.5 s, is half done, so the
    // callback is still to come.
    run(1.25f);
    EXPECT_EQ(t.localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(calls, 0);
    run(0.25f);
    EXPECT_EQ(calls, 1);
    run(0.5f);
    // At 2.0 s the second move is half done. It set out from (1, 0, 0), where the first one ended,
    // and so passes (1, 1, 0).
    EXPECT_TRUE(math::approximatelyEqual(t.localPosition(), Vec3(1, 1, 0)));
    run(0.5f);
    EXPECT_EQ(t.localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, LoopTypesRepeatTheWholeSequence) {
    struct Case {
        LoopType type;
        float at1_25s;
        float atEnd;
        int endCallbacks; // a yoyo turns at the end callback and passes it once
    };
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 10.0f, 2},
        {LoopType::Yoyo, 7.5f, 0.0f, 1},
        {LoopType::Incremental, 12.5f, 20.0f, 2},
    };
    for (const Case& c : cases) {
        float value = -1.0f;
        int endCallbacks = 0;
        bool done = false;
        tweens.sequence()
            .append(tweens.value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }))
            .appendCallback([&] { ++endCallbacks; })
            .loops(2, c.type)
            .onComplete([&] { done = true; });
        // The second pass is a quarter done: Restart gives 10 * 0.25 = 2.5, Yoyo runs back to 10 *
        // 0.75 = 7.5, and Incremental adds the first pass, 10 + 2.5 = 12.5.
        run(1.25f);
        EXPECT_FLOAT_EQ(value, c.at1_25s) << toString(c.type);
        run(0.75f);
        EXPECT_FLOAT_EQ(value, c.atEnd) << toString(c.type);
        EXPECT_EQ(endCallbacks, c.endCallbacks) << toString(c.type);
        EXPECT_TRUE(done) << toString(c.type);
    }
}

TEST_F(Sequences, ATweensCompletionRunsOnEveryForwardPassOfAnEndlessSequence) {
    // The tutorial arrow: pulse in within the sequence, and fade out separately each time.
    struct Case {
        LoopType type;
        int completionsAfter4s;
    };
    // Four seconds make four passes of one second. With Yoyo, the first and third run forward and
    // the others back, so the completion runs twice.
    for (const Case c : {Case{LoopType::Restart, 4}, Case{LoopType::Yoyo, 2}}) {
        FakeImage& arrow = image("Arrow");
        int completions = 0;
        Sequence pulse = tweens.sequence().loops(-1, c.type);
        pulse.append(tweens.fade(arrow, 0.9f, 1.0f).from(0.2f).onComplete([&] {
            ++completions;
            // Created outside the sequence, this fade runs on its own beside the next pass and
            // does not lengthen it.
            tweens.fade(arrow, 0.2f, 1.0f).from(0.9f);
        }));
        run(4.0f);
        EXPECT_EQ(completions, c.completionsAfter4s) << toString(c.type);
        EXPECT_TRUE(pulse.isActive());
        pulse.kill();
        // Another second would hold a whole further pass, so an unchanged count shows that kill()
        // ended the loop.
        run(1.0f);
        EXPECT_EQ(completions, c.completionsAfter4s) << toString(c.type);
    }
}

TEST_F(Sequences, DestroyingATargetOfOneOfItsTweensStopsTheSequenceSilently) {
    GameObject& holder = scene.createObject("Arrow");
    FakeImage& arrow = holder.addComponent<FakeImage>();
    bool reachedEnd = false;
    bool done = false;
    // The handle is kept so that the fade's own state can be checked apart from the sequence's.
    Tween fade = tweens.fade(arrow, 1.0f, 1.0f).from(0.0f);
    Sequence seq = tweens.sequence().append(fade).appendCallback([&] { reachedEnd = true; }).onComplete([&] {
        done = true;
    });
    EXPECT_TRUE(fade.isActive());
    run(0.5f);
    scene.destroy(holder);
    // Half a second was left, so this would be long enough to reach the callback and the
    // completion if the sequence still ran.
    run(1.0f);
    EXPECT_FALSE(seq.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(reachedEnd);
    EXPECT_FALSE(done);
}

TEST_F(Sequences, ATweenJoinsOneSequenceOnlyBeforeItStarts) {
    FakeImage& img = image();
    Tween fade = tweens.fade(img, 0.0f, 1.0f).from(1.0f);
    Sequence first = tweens.sequence().append(fade);
    Sequence second = tweens.sequence().append(fade); // already taken: ignored
    run(0.5f);
    first.append(tweens.fill(img, 0.0f, 1.0f)); // too late: that fill plays on its own
    run(0.5f);
    EXPECT_FLOAT_EQ(img.alpha(), 0.0f);
    // The fill started at 0.5 s on its own, so at 1.0 s it is half way from 1 to 0. Inside the
    // sequence it would have had to wait for the fade to end.
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.5f);
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(second.isActive()); // empty, so over at its first update
}

} // namespace
} // namespace turf
