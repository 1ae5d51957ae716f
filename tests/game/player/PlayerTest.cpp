/*
 * Plays the city scene through pointer events, direct calls to components and raised events, and
 * checks the player's movement, look, punches, health, death, restart and voice lines. Touches are
 * queued by the fixture's helpers and take effect when a frame runs, so the number of frames
 * between an event and a check matters. Pointer 0 serves the joystick, so pointer 1 can punch
 * while it is held. Damage and hits take effect within the call and need no frame.
 */
#include <functional>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/combat/Health.h"
#include "game/economy/CatchedHoodsPayout.h"
#include "game/npc/EnemyBehaviour.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerAttackAnimationsEvents.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealth_UI.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovement.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Sprite.h"
#include "support/RecordingScenes.h"

namespace turf::test {
namespace {

class PlayerTest : public PlayFixture {
protected:
    PlayerMovement& movement() { return game.component<PlayerMovement>("Player"); }
    PlayerAttack& attack() { return game.component<PlayerAttack>("Player"); }
    PlayerHealth& health() { return game.component<PlayerHealth>("Player"); }
    // The finger goes down in one frame and the drag is left queued, so the joystick first reads
    // right in the caller's next frame.
    void holdJoystickRight() {
        const Vec2 c = centreOf("Joystick");
        pointer(InputEvent::Kind::PointerDown, 0, c);
        game.frame();
        pointer(InputEvent::Kind::PointerMove, 0, c + Vec2(200, 0));
    }
    void tapPunch() { tap(1, "PunchButton"); }
    // Each sphere is a separate collider on the same object, so one swing can hit the same Health
    // several times.
    GameObject& dummy(const std::string& name, Vec3 offset, int colliders = 1) {
        GameObject& o = game.scene().createObject(name);
        o.setLayer(6);
        o.transform().setPosition(game.object("Player").transform().position() + offset);
        for (int i = 0; i < colliders; ++i) {
            auto& c = o.addComponent<SphereCollider>();
            c.setRadius(0.3f);
        }
        o.addComponent<Health>();
        return o;
    }
    // Created at run time, the Health took its start value (0) before it was set.
    int lost(GameObject& o) { return -o.getComponent<Health>()->CurrentHealth(); }
};

TEST_F(PlayerTest, IsMoveFollowsTheJoystickOneFrameLate) {
    holdJoystickRight();
    game.frame(); // the joystick now reads right; IsMove still tells last frame's reading
    EXPECT_GT(game.component<Joystick>("Joystick").horizontal(), 0.5f);
    EXPECT_FALSE(movement().IsMove());
    game.frame();
    EXPECT_TRUE(movement().IsMove());
}

TEST_F(PlayerTest, TheHorizontalLookFollowsTheStoredSensitivityAsItChanges) {
    auto& input = game.component<PlayerInput>("Player");
    Vec2 finger = centreOf("TouchField");
    pointer(InputEvent::Kind::PointerDown, 0, finger);
    game.frame();
    struct Case {
        const char* what;
        std::function<void(StoreView&)> change;
        float lookPerPixel;
    };
    const std::vector<Case> cases = {
        {"absent", [](StoreView&) {}, 0.0f},
        {"stored while playing", [](StoreView& s) { s.setFloat("Sensitivity", 1.5f); }, 1.5f},
        {"changed", [](StoreView& s) { s.setFloat("Sensitivity", 0.25f); }, 0.25f},
        {"deleted", [](StoreView& s) { s.deleteKey("Sensitivity"); }, 0.0f},
    };
    // The finger stays down through all cases and moves 4 px per frame, so the look should be 4
    // times the sensitivity: 6 at 1.5, 1 at 0.25 and 0 without the key. The store is changed while
    // the scene runs, with no reload.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(game.world.store);
        for (int i = 0; i < 2; ++i) { // the same drag each frame, whichever reads first
            finger.x += 4;
            pointer(InputEvent::Kind::PointerMove, 0, finger);
            game.frame();
        }
        EXPECT_FLOAT_EQ(input.Look().x, 4 * c.lookPerPixel);
        EXPECT_FLOAT_EQ(input.Look().y, 0.0f);
    }
}

TEST_F(PlayerTest, ThePlayerTakesTheCameraHeadingEvenWithTheJoystickAtRest) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->transform().setEulerAngles({20, 90, 0}); // the next physics step reads this
    game.frame();
    EXPECT_NEAR(game.object("Player").transform().eulerAngles().y, 90.0f, 0.01f);
}

// IsMove() lags the joystick by a frame, so three frames pass before each check of it. tapPunch()
// uses its own pointer, which leaves the joystick held during the first punch.
TEST_F(PlayerTest, APunchIsRefusedWhileWalking) {
    int attacks = 0;
    attack().OnAttack.add([&] { ++attacks; });
    holdJoystickRight();
    game.frames(3);
    ASSERT_TRUE(movement().IsMove());
    tapPunch();
    EXPECT_EQ(attacks, 0);
    pointer(InputEvent::Kind::PointerUp, 0, centreOf("Joystick"));
    game.frames(3);
    ASSERT_FALSE(movement().IsMove());
    tapPunch();
    EXPECT_EQ(attacks, 1);
}

// Calling the animation event directly lands the hit at once, without a punch or its animation.
// With a base of 15 and the bonus of 10 replaced by 3 the second hit is 18; bonuses that added up
// would make it 28.
TEST_F(PlayerTest, TheHitLandsOnEveryHealthInTheBoxOncePerColliderAndABonusReplacesTheLast) {
    GameObject& a = dummy("A", {0.6f, 0.5f, 0});
    GameObject& b = dummy("B", {-0.6f, 0.5f, 0.4f}, 2);
    GameObject& far = dummy("Far", {0, 0.5f, 6});
    game.frame();
    auto& relay = game.component<PlayerAttackAnimationsEvents>("PlayerModel");
    relay.OnAttack();
    EXPECT_EQ(lost(a), 15);
    EXPECT_EQ(lost(b), 30) << "two colliders in the box, two hits";
    EXPECT_EQ(lost(far), 0);
    attack().AddDamageBonus(10);
    attack().AddDamageBonus(3);
    relay.OnAttack();
    EXPECT_EQ(lost(a), 15 + 18) << "the bonus replaces, it does not add up";
}

TEST_F(PlayerTest, EachEnemyDeathHealsByTheHealValueUpToTheStartHealthAndPlaysTheEffect) {
    // The city's player starts with 100 and heals 10 per enemy death.
    const struct {
        int damage; // 0: an enemy dies instead
        int health;
    } steps[] = {{35, 65}, {0, 75}, {0, 85}, {5, 80}, {0, 90}, {0, 100}, {4, 96}, {0, 100}, {0, 100}};
    std::vector<std::pair<int, int>> reported;
    health().OnHealthChanged.add([&](int start, int now) { reported.emplace_back(start, now); });
    auto& effect = game.component<ParticleSystem>("HealEffect");
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Stopped before each step, since an effect left over from the last heal would hide a
        // missing one.
        effect.stop(true);
        reported.clear();
        if (steps[i].damage > 0) {
            health().TakeDamage(steps[i].damage);
            EXPECT_FALSE(effect.isPlaying()) << "a hit is no heal";
        } else {
            EnemyBehaviour::OnEnemyDeath.raise();
            EXPECT_TRUE(effect.isPlaying()) << "every death plays the heal, even at full health";
        }
        EXPECT_EQ(health().CurrentHealth(), steps[i].health);
        EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{100, steps[i].health}}));
    }
}

// OnDeath comes last and finds IsDead() already true. The blow on the dead player still reports
// damage and a change but no second death, so the analytics event and the stored counter both
// stand at 1.
TEST_F(PlayerTest, DeathComesOnceInItsOrderAndSwitchesThePlayerOff) {
    std::vector<std::string> order;
    health().OnDamageTaken().add([&] { order.push_back("damage"); });
    health().OnHealthChanged.add([&](int, int) { order.push_back("changed"); });
    health().OnDeath().add([&] { order.push_back(health().IsDead() ? "death(dead)" : "death(alive)"); });
    health().TakeDamage(100);
    health().TakeDamage(10);
    EXPECT_EQ(order, (std::vector<std::string>{"damage", "changed", "death(dead)", "damage", "changed"}));
    int deaths = 0;
    for (const auto& r : game.world.analytics.reports()) {
        deaths += r.event == "Death" ? 1 : 0;
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(game.world.store.getInt("DeathCounter"), 1);
    EXPECT_FALSE(movement().enabled());
    EXPECT_FALSE(game.component<Joystick>("Joystick").enabled());
    game.frames(60);
    EXPECT_NEAR(game.object("DeathScreen").transform().localScale().x, 1.0f, 1e-4f)
        << "the death screen grew in";
    EXPECT_EQ(game.component<PlayerAnimator>("Player").CurrentState(), PlayerAnimator::Death());
}

TEST_F(PlayerTest, AHitFlashesBloodAtTheEdgesAndLeavesTheMiddleClear) {
    health().TakeDamage(5);
    game.frames(7); // the overlay has all but faded in
    const Image& overlay = game.component<Image>("BloodOverlay");
    ASSERT_GT(overlay.color().a, 0.9f);
    ASSERT_NE(overlay.sprite(), nullptr) << "a blood picture, not a plain red screen";
    const Sprite& blood = *overlay.sprite();
    const auto alphaAt = [&](float fx, float fy) {
        const int x = static_cast<int>(fx * static_cast<float>(blood.width() - 1));
        const int y = static_cast<int>(fy * static_cast<float>(blood.height() - 1));
        // Four values per pixel, row by row, with alpha as the fourth. The fractions run from 0 to
        // 1 across the picture: in one 101 pixels wide, 0.5 is column 50.
        return blood.pixels()[(static_cast<std::size_t>(y) * blood.width() + x) * 4 + 3];
    };
    for (float fx : {0.3f, 0.5f, 0.7f}) {
        for (float fy : {0.3f, 0.5f, 0.7f}) {
            EXPECT_EQ(alphaAt(fx, fy), 0) << "the middle of the view at " << fx << "," << fy;
        }
    }
    EXPECT_GT(alphaAt(0, 0), 64) << "the corners run red";
}

// The finger never leaves the joystick, so the walk has to be stopped by the death itself. Height
// is left out of the distance, so settling on the ground does not count.
TEST_F(PlayerTest, ADeadPlayerStopsWhereTheyFell) {
    holdJoystickRight();
    game.frames(30);
    ASSERT_TRUE(movement().IsMove());
    health().TakeDamage(1000);
    const Vec3 fell = game.object("Player").transform().position();
    game.frames(100);
    const Vec3 now = game.object("Player").transform().position();
    EXPECT_LT(glm::length(Vec2(now.x - fell.x, now.z - fell.z)), 0.05f);
}

// The recorder takes the request in place of a real scene load. It is a local that the runtime
// points to, so it must be taken out again before the test ends. The 40 frames give the death
// screen time to grow before its button is pressed.
TEST_F(PlayerTest, RestartAsksForTheActiveSceneAgain) {
    RecordingScenes recorder;
    game.world.runtime.setSceneManager(&recorder);
    health().TakeDamage(1000);
    game.frames(40);
    pointer(InputEvent::Kind::PointerDown, 0, centreOf("RestartButton"));
    game.frame();
    pointer(InputEvent::Kind::PointerUp, 0, centreOf("RestartButton"));
    game.frame();
    game.world.runtime.setSceneManager(nullptr);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"index 1"}));
}

TEST_F(PlayerTest, APunchBeforeAnyWeaponFiresTheBareHandedAttack) {
    tapPunch();
    Animator* animator = game.component<PlayerAnimator>("Player").GetAnimator();
    ASSERT_NE(animator, nullptr);
    game.frames(15); // past the short cross-fade out of idle
    EXPECT_EQ(animator->currentStateInfo().shortNameHash, Animator::stringToHash("Attack"));
}

// The instances are class-level and outlive a scene, so they must turn empty when it is destroyed,
// or the next scene in the process would start with references to dead objects.
TEST_F(PlayerTest, ClassLevelInstancesReadEmptyOnceTheirSceneIsGone) {
    ASSERT_TRUE(PlayerHealth::Instance);
    ASSERT_TRUE(PlayerBehaviour::Instance);
    game.world.scene.reset();
    EXPECT_FALSE(PlayerHealth::Instance);
    EXPECT_FALSE(PlayerBehaviour::Instance);
    EXPECT_FALSE(CatchedHoodsPayout::Instance);
}

// Store keys mark the lines as spoken, and the store survives load(), so the restarted scene stays
// silent. The 600 frames are 12 s, and the voice must have ended by then, or silence after the
// second capture could not be told from an older line still playing.
TEST_F(PlayerTest, VoiceLinesPlayOncePerInstallation) {
    EXPECT_TRUE(game.world.store.hasKey("SpawnVoice"));
    auto& voice = *game.object("Player").getComponent<AudioSource>();
    EXPECT_TRUE(voice.isPlaying()) << "the greeting plays at the first start";
    HoodBehaviour::OnHoodCatched.raise(nullptr);
    EXPECT_TRUE(game.world.store.hasKey("FirstHoodCatch"));
    game.frames(600); // greeting, follow-up and the capture line have all ended
    EXPECT_FALSE(voice.isPlaying());
    HoodBehaviour::OnHoodCatched.raise(nullptr);
    game.frame();
    EXPECT_FALSE(voice.isPlaying()) << "a second capture says nothing";
    load(); // a restart: the greeting was heard already
    game.frame();
    EXPECT_FALSE(game.object("Player").getComponent<AudioSource>()->isPlaying());
}

} // namespace
} // namespace turf::test
