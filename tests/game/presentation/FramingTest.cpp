#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player/PlayerLock.h"
#include "game/player/PlayerLook.h"
#include "game/player/PlayerVoices.h"
#include "game/presentation/Subtitles.h"
#include "game/vehicles/RavoltCarController.h"
#include "platform/base/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

// Screens from a tablet's 4:3 to a wide monitor's 21:9, phones in between.
struct Shape {
    const char* name;
    int width;
    int height;
};

const Shape kShapes[] = {
    {"tablet_4x3", 1024, 768},   {"laptop_16x10", 1280, 800}, {"monitor_16x9", 1280, 720},
    {"phone_19_5x9", 1560, 720}, {"wide_21x9", 1680, 720},
};

using Names = std::initializer_list<const char*>;
// Controls hidden at the start that show later on foot: a carried weapon's, the poster stand's.
const Names kLaterControls = {"NextWeaponButton", "PrevWeaponButton", "PromoButton"};
// Panels over the play view from time to time: news and voice lines; while driving, the speed.
const Names kOnFootPanels = {"Banner", "FirstRunHint", "SubtitleBox"};
const Names kDrivingPanels = {"SubtitleBox", "CarSpeedBg"};

std::string describe(const UiRect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") to (" +
           std::to_string(int(r.x + r.width)) + ", " + std::to_string(int(r.y + r.height)) + ")";
}

bool overlaps(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

UiRect boundsOf(const std::vector<Vec2>& points) {
    Vec2 lo = points.front(), hi = points.front();
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

class FramingTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        log::setMuted(true);
        game.world.runtime.screen().setSize(GetParam().width, GetParam().height);
        game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
        game.frames(40); // the rig settles behind the player
    }
    void TearDown() override { log::setMuted(false); }

    Vec2 screenPoint(const Vec3& world) {
        const Vec3 p = game.component<Camera>("Main Camera").worldToScreenPoint(world);
        return {p.x, p.y};
    }

    // The player's capsule as the camera sees it.
    UiRect playerOnScreen() {
        const Transform& player = game.object("Player").transform();
        const auto& body = game.component<CapsuleCollider>("Player");
        const Vec3 base = body.center() - Vec3(0, body.height() * 0.5f, 0);
        std::vector<Vec2> points;
        for (float up : {0.0f, body.height()}) {
            for (float side : {-body.radius(), body.radius()}) {
                points.push_back(screenPoint(player.transformPoint(base + Vec3(side, up, 0))));
            }
        }
        return boundsOf(points);
    }

    // The car's body, wheels to roof, as the camera sees it.
    UiRect carOnScreen() {
        const Transform& car = game.object("Car").transform();
        std::vector<Vec2> points;
        for (float x : {-0.9f, 0.9f}) {
            for (float y : {0.0f, 1.55f}) {
                for (float z : {-2.1f, 2.1f}) {
                    points.push_back(screenPoint(car.transformPoint({x, y, z})));
                }
            }
        }
        return boundsOf(points);
    }

    // Everything shown now that takes touches, short of the look area that covers half the screen.
    std::vector<std::pair<std::string, UiRect>> shownControls() {
        const float screenArea = float(GetParam().width) * float(GetParam().height);
        std::vector<std::pair<std::string, UiRect>> out;
        for (const auto& object : game.scene().objects()) {
            const auto* rect = object->getComponent<RectTransform>();
            if (rect == nullptr || !object->activeInHierarchy() ||
                object->getComponent<PointerHandler>() == nullptr) {
                continue;
            }
            const UiRect r = rect->screenRect();
            if (r.width * r.height > 0.0f && r.width * r.height < screenArea / 4) {
                out.emplace_back(object->name(), r);
            }
        }
        return out;
    }

    // The controls shown now and the named elements, shown or not.
    std::vector<std::pair<std::string, UiRect>> coversWith(std::initializer_list<Names> groups) {
        auto out = shownControls();
        for (const Names& names : groups) {
            for (const char* name : names) {
                out.emplace_back(name, rectOf(name));
            }
        }
        return out;
    }
    bool getIntoTheCar() {
        const Vec2 getIn = game.object("CarEnterButton").getComponent<RectTransform>()->screenRect().center();
        for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            InputEvent e;
            e.kind = kind;
            e.x = getIn.x;
            e.y = float(GetParam().height) - getIn.y;
            game.input.push(e);
            game.frame();
        }
        if (!game.runUntil([&] { return game.component<RavoltCarController>("Car").enabled(); }, 1.0f)) {
            return false;
        }
        game.frames(60);
        return true;
    }

    UiRect rectOf(const char* name) { return game.object(name).getComponent<RectTransform>()->screenRect(); }

    void expectClear(const UiRect& subject, const std::vector<std::pair<std::string, UiRect>>& covers,
                     const std::string& what) {
        EXPECT_GT(subject.y, 0.0f) << what << " at " << describe(subject)
                                   << " is cut by the bottom of the screen";
        EXPECT_LT(subject.y + subject.height, float(GetParam().height)) << what << " is cut by the top";
        for (const auto& [name, rect] : covers) {
            EXPECT_FALSE(overlaps(subject, rect))
                << what << " at " << describe(subject) << " is under " << name << " at " << describe(rect);
        }
    }

    GameWorld game;
};

// The vertical look raises or lowers the camera on its mount and, while dragging, the
// pivot's offset the rig follows; the player must stay clear at both ends of both.
TEST_P(FramingTest, ThePlayerOnFootIsClearOfTheHudWhereverTheVerticalLookTakesTheCamera) {
    const auto covers = coversWith({kLaterControls, kOnFootPanels});
    const Vec2 cameraRange = game.component<PlayerLook>("CameraRoot").cameraYLookRange;
    const Vec2 offsetRange = game.component<PlayerLock>("CameraPivot").yOffset;
    Transform& camera = game.object("Main Camera").transform();
    Transform& offset = game.object("CameraYOffset").transform();
    for (int end : {0, 1, 2}) { // lowest, level, highest
        const float cameraHeight = end == 1 ? 0.0f : cameraRange[end / 2];
        const float offsetHeight = end == 1 ? 0.0f : offsetRange[end / 2];
        camera.setLocalPosition({0, cameraHeight, 0});
        offset.setLocalPosition({0, offsetHeight, 0});
        game.frames(40);
        expectClear(playerOnScreen(), covers,
                    "the player (camera " + std::to_string(cameraHeight) + ", offset " +
                        std::to_string(offsetHeight) + ")");
    }
}

TEST_P(FramingTest, TheCarBeingDrivenIsClearOfTheDrivingControls) {
    ASSERT_TRUE(getIntoTheCar());
    expectClear(carOnScreen(), coversWith({kDrivingPanels}), "the car");
}

// The longest voice line, in every language, wraps between the pedals instead of hiding
// their labels, and its box holds all of its lines.
TEST_P(FramingTest, ALineSpokenInTheCarLeavesThePedalsUncovered) {
    ASSERT_TRUE(getIntoTheCar());
    for (const char* language : {"en", "ru", "tr", "es", "pt", "fr"}) {
        game.world.store.setString("Language", language);
        PlayerVoices::OnLineSpoken.raise("voice.spawn", 3.0f);
        game.frame();
        ASSERT_TRUE(game.component<Subtitles>("SubtitleBar").IsShown());
        const UiRect box = rectOf("SubtitleBox");
        expectClear(box, shownControls(), std::string("the line in ") + language);
        const auto& label = game.component<Text>("SubtitleText");
        EXPECT_LE(label.layout().height(), box.height) << language << ": the line overflows its box";
    }
}

// News and voice lines pass between the controls, never over one, on foot.
TEST_P(FramingTest, TheNewsAndTheSubtitlesLeaveEveryControlUncovered) {
    const auto controls = coversWith({kLaterControls});
    for (const char* panel : kOnFootPanels) {
        expectClear(rectOf(panel), controls, panel);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, FramingTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace turf::test
