/*
 * Checks the minimap against two scenes: a bare one built in JSON with round numbers, and the
 * game's own Play scene. The first pairs a rectangle of the world with a rectangle on the map, so
 * that marker positions can be worked out by hand; its buttons also drive the full-size map open
 * and shut. The second reads the map camera's enabled flag to tell in which frames the picture is
 * drawn. The tests run a frame after they change the world and before they read the map.
 */
#include "game/presentation/MiniMap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PresentationWorld.h"
#include "game/core/CarBoardingChannel.h"
#include "game/presentation/MinimapController.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace turf::test {
namespace {

class MinimapTest : public ::testing::Test {
protected:
    void SetUp() override {
        using nlohmann::json;
        // The extras follow the RectTransform. The explicit json::array keeps the result a list: a
        // braced list made up only of string-keyed pairs would become an object instead.
        auto rect = [](const char* name, json extra = json::array()) {
            json comps = json::array({{{"type", "RectTransform"}}});
            for (const json& c : extra) {
                comps.push_back(c);
            }
            return json{{"name", name}, {"components", comps}};
        };
        game.load(json::array(
            {{{"name", "MapOrigin"}, {"position", {100, 0, 200}}},
             {{"name", "MapEnd"}, {"position", {300, 0, 600}}},
             {{"name", "Player"},
              {"position", {0, 0, 0}},
              {"components",
               {{{"type", "MiniMap"},
                 {"playerInMap", "@Marker"},
                 {"map2dEnd", "@Map2dEnd"},
                 {"playerInFullMap", "@FullMarker"},
                 {"fullMap2dEnd", "@FullEnd"},
                 {"map3dParent", "@MapOrigin"},
                 {"map3dEnd", "@MapEnd"}}}}},
             {{"name", "MapCamera"},
              {"components", {{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 60}}}}},
             {{"name", "Canvas"},
              {"components",
               {{{"type", "Canvas"}},
                {{"type", "MinimapController"},
                 {"miniMapCamera", "@MapCamera"},
                 {"mapFullSize", "@FullMap"},
                 {"openButton", "@OpenMap"},
                 {"closeButton", "@CloseMap"},
                 {"fullSizeCameraDistance", 300},
                 {"openDuration", 0.5},
                 {"ease", "OutQuad"}}}},
              {"children",
               {{{"name", "Panel"},
                 {"components", {{{"type", "RectTransform"}}}},
                 {"children", {rect("Marker"), rect("Map2dEnd", {{{"type", "RawImage"}}})}}},
                rect("FullMap", {{{"type", "RawImage"}}}),
                rect("FullMarker"),
                rect("FullEnd"),
                rect("OpenMap", {{{"type", "Button"}}}),
                rect("CloseMap", {{{"type", "Button"}}})}}}}));
        // These two are the map-side images of MapEnd. The world area is 200 wide in x (100 to
        // 300), so one world unit is 1.25 on the minimap and 2.5 on the full map.
        game.component<RectTransform>("Map2dEnd").setLocalPosition({250, 180, 0});
        game.component<RectTransform>("FullEnd").setLocalPosition({500, 360, 0});
        // Scale zero is the closed state that the opening test grows from and must come back to.
        game.world.scene->find("FullMap")->transform().setLocalScale(Vec3(0.0f));
    }

    PresentationWorld game;
};

TEST_F(MinimapTest, MarkerFollowsThePlayerAcrossTheWorldRectangle) {
    struct Case {
        const char* where;
        Vec3 world;
        Vec2 marker;
    };
    // Worked out as (x - 100) / 200 * 250 and (z - 200) / 400 * 180. The middle gives 0.5 * 250 =
    // 125 and 0.5 * 180 = 90. At x = 0 the result is -0.5 * 250 = -125, so a marker outside the
    // area is not held at the edge.
    const std::vector<Case> cases = {
        {"origin corner", {100, 0, 200}, {0, 0}},
        {"far corner", {300, 0, 600}, {250, 180}},
        {"middle, on a roof", {200, 35, 400}, {125, 90}}, // the height never shows
        {"outside the area", {0, 0, 200}, {-125, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        game.world.scene->find("Player")->transform().setPosition(c.world);
        game.frame();
        // Marker and Map2dEnd are both children of Panel, so their local positions are measured in
        // the same space.
        const Vec3 p = game.component<RectTransform>("Marker").localPosition();
        EXPECT_NEAR(p.x, c.marker.x, 1e-3f);
        EXPECT_NEAR(p.y, c.marker.y, 1e-3f);
    }
}

// Where the marker's tip (drawn pointing up) points on the map.
Vec2 pointing(const GameObject& marker) {
    // A turn of -90 degrees about z takes up (0, 1) to (1, 0). A yaw of 90, which faces world +x,
    // must therefore appear as a negative z turn.
    const Vec3 up = marker.transform().localRotation() * Vec3(0, 1, 0);
    return {up.x, up.y};
}

TEST_F(MinimapTest, MarkersTurnWithThePlayerAndFollowTheCarWhileDriving) {
    Transform& player = game.world.scene->find("Player")->transform();
    player.setPosition({200, 0, 400});
    const struct {
        float yaw;
        Vec2 tip;
    } headings[] = {{0, {0, 1}}, {90, {1, 0}}, {180, {0, -1}}, {-90, {-1, 0}}};
    for (const auto& h : headings) {
        SCOPED_TRACE(h.yaw);
        player.setEulerAngles({0, h.yaw, 0});
        game.frame();
        for (const char* marker : {"Marker", "FullMarker"}) {
            const Vec2 tip = pointing(*game.world.scene->find(marker));
            EXPECT_NEAR(tip.x, h.tip.x, 1e-4f) << marker;
            EXPECT_NEAR(tip.y, h.tip.y, 1e-4f) << marker;
        }
    }
    // The player is still at x = 200, so the full map gives (200 - 100) / 200 * 500 = 250.
    EXPECT_NEAR(game.component<RectTransform>("FullMarker").localPosition().x, 250.0f, 1e-3f);

    GameObject& car = game.world.scene->createObject("Car");
    // The car stands on the far corner while the player stays at x = 200. A marker at 250 is
    // therefore reading the car, and 125 after the exit shows that it reads the player again.
    car.transform().setPosition({300, 0, 600});
    CarBoardingChannel::OnPlayerEnterCar.raise(&car.transform(), Vec3(0.0f));
    game.frame();
    EXPECT_NEAR(game.component<RectTransform>("Marker").localPosition().x, 250.0f, 1e-3f) << "at the car";
    CarBoardingChannel::OnPlayerExitCar.raise();
    game.frame();
    EXPECT_NEAR(game.component<RectTransform>("Marker").localPosition().x, 125.0f, 1e-3f) << "back on foot";
}

TEST_F(MinimapTest, FullSizeMapOpensAndClosesBackToTheStartingView) {
    game.frame();
    const Transform& fullMap = game.world.scene->find("FullMap")->transform();
    const Camera& camera = game.component<Camera>("MapCamera");
    game.component<Button>("OpenMap").click();
    // 13 frames of 0.02 s are 0.26 s, about half of the 0.5 s opening, so a map that jumped
    // straight to full size would fail here. After 20 more frames 0.66 s have passed and the
    // movement must be over.
    game.frames(13, 0.02f);
    EXPECT_GT(fullMap.localScale().x, 0.0f);
    EXPECT_LT(fullMap.localScale().x, 1.0f);
    EXPECT_GT(camera.orthographicSize(), 60.0f);
    game.frames(20, 0.02f);
    EXPECT_FLOAT_EQ(fullMap.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fullMap.localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 300.0f);

    game.component<Button>("CloseMap").click();
    game.frames(30, 0.02f);
    EXPECT_FLOAT_EQ(fullMap.localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 60.0f) << "back to the size the scene started with";
}

// The city's map: the camera draws only when the picture changes; the car is a mark over it.
class CityMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
    }
    void TearDown() override { log::setMuted(false); }
    bool mapDrawn() { return game.component<Camera>("MiniMapCamera").enabled(); }
    // Where a world point shows on the minimap, from the scene's own corners.
    Vec2 onMap(Vec3 world) {
        // The same proportion as in the bare scene, but with corners read from the loaded one, so
        // no numbers are repeated here. World z becomes the map's y, and height is ignored.
        const Vec3 origin = game.object("MapOrigin").transform().position();
        const Vec3 size = game.object("MapFarCorner").transform().position() - origin;
        const Vec3 end = game.component<RectTransform>("Map2dEnd").localPosition();
        return {(world.x - origin.x) / size.x * end.x, (world.z - origin.z) / size.z * end.y};
    }

    GameWorld game;
};

TEST_F(CityMapTest, ThePictureIsDrawnAtTheStartAndWhenAHoodChangesHandsOnly) {
    game.frame();
    EXPECT_TRUE(mapDrawn()) << "the first frame";
    game.frames(3);
    EXPECT_FALSE(mapDrawn()) << "nothing on the map changed";

    auto& docks = game.component<HoodBehaviour>("Docks");
    // The catch starts and finishes with no frame between, so the next frame is the one that has
    // to redraw. The frame after it must find the camera off again.
    docks.StartHoodCatch();
    docks.FinishCatch();
    game.frame();
    EXPECT_TRUE(mapDrawn()) << "Docks' tile now shows the crew's colours";
    game.frame();
    EXPECT_FALSE(mapDrawn());

    game.object("Car").transform().setPosition(docks.transform().position() + Vec3(20, 0, 0));
    game.frame();
    EXPECT_FALSE(mapDrawn()) << "the car is a mark over the picture";
}

TEST_F(CityMapTest, TheCarsMarksFollowItAndThePictureLeavesItOut) {
    game.frame();
    GameObject& car = game.object("Car");
    const Vec3 to = game.component<HoodBehaviour>("Heights").transform().position();
    car.transform().setPosition(to);
    car.transform().setEulerAngles({0, 90, 0});
    game.frame();
    const Vec3 mark = game.component<RectTransform>("MapCar").localPosition();
    EXPECT_NEAR(mark.x, onMap(to).x, 1e-2f);
    EXPECT_NEAR(mark.y, onMap(to).y, 1e-2f);
    const Vec2 tip = pointing(game.object("FullMapCar"));
    EXPECT_NEAR(tip.x, 1.0f, 1e-4f) << "turned with the car";

    // A camera draws an object when the object's layer bit is in its culling mask. Layers belong
    // to single objects, so each part of the car is tested by itself.
    const LayerMask shown = game.component<Camera>("MiniMapCamera").cullingMask();
    for (const char* part : {"CarBody", "CarRoof", "FrontLeftTyre"}) {
        EXPECT_EQ(shown.value & game.object(part).layerBit(), 0u) << part << " would stay on the picture";
    }
}

} // namespace
} // namespace turf::test
