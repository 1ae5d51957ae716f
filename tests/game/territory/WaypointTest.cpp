/*
 * Checks the guidance that leads the player to a hood: which hood gets the marker, when the marker
 * and the map's target hide, where the marker sits and points on the screen, and what the distance
 * label says. guidedCity extends the shared hood scene, and WaypointTest loads it at a fixed
 * screen size, moves a hood, the player or a car, runs a frame and reads the UI. CityWaypointTest
 * does the same with the game's Play.json and a reduced safe area. A move shows in the UI only
 * after a frame, so each check follows one.
 */
#include "game/territory/Waypoint.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HoodFixture.h"
#include "game/territory/HoodBehaviour.h"
#include "game/vehicles/RavoltCarController.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace turf::test {
namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// Returns a reference into the array, good only until the array grows or shifts. A name that
// matches nothing throws, so a misspelt one stops the test at once.
nlohmann::json& objectNamed(nlohmann::json& objects, const std::string& name) {
    for (auto& o : objects) {
        if (o["name"] == name) {
            return o;
        }
    }
    throw std::runtime_error("no object " + name);
}

// The hood city with guidance: a main camera 10 m behind the player looking down +z,
// the installer that hands the player to the hoods, the marker and a distance label
// (read by the first hood) on the HUD.
nlohmann::json guidedCity(const std::vector<HoodSpec>& hoods) {
    using nlohmann::json;
    json doc = hoodCity(hoods);
    json& objects = doc["objects"];
    json& registry = objectNamed(objects, "Hoods");
    registry["components"].push_back(
        {{"type", "WaypointsController"}, {"WaypointMarker", "@Marker"}, {"mapTarget", "@MapTarget"}});
    for (auto& c : registry["children"][0]["components"]) {
        if (c["type"] == "Waypoint") {
            c["_distanceText"] = "@Distance";
        }
    }
    // Added after the last use of `registry`: growing the array moves the objects it refers into.
    objects.push_back({{"name", "MapTarget"}, {"position", {0, 80, 0}}});
    // Looked up only after the push above and finished with before the insert below, because
    // either could leave this reference dangling.
    json& hud = objectNamed(objects, "HUD");
    hud["children"].push_back({{"name", "Marker"}, {"components", {{{"type", "RectTransform"}}}}});
    hud["children"].push_back(
        {{"name", "Distance"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}});
    // The explicit json{...} makes this a single element; a bare brace list could be taken for
    // several elements to insert.
    objects.insert(objects.begin(), json{{"name", "Main Camera"},
                                         {"tag", "MainCamera"},
                                         {"position", {0, 1, -40}},
                                         {"components", {{{"type", "Camera"}}}}});
    objects.push_back(
        {{"name", "Installer"},
         {"components", {{{"type", "PlayerComponentsInstaller"}, {"playerMovement", "@Player"}}}}});
    return doc;
}

class WaypointTest : public HoodTest {
protected:
    // The screen size is set before the load, so the first layout already uses the 800 × 600 that
    // the edge checks rely on. The frame lets the guidance choose its hood, and the scene is
    // returned for tests that add objects.
    Scene& startGuided(const std::vector<HoodSpec>& hoods) {
        game.world.runtime.screen().setSize(kScreenWidth, kScreenHeight);
        Scene& s = game.load(guidedCity(hoods));
        game.frame();
        return s;
    }
    // The marker's pivot in screen pixels, as the UI lays it out.
    Vec2 markerOnScreen() {
        return game.component<RectTransform>("Marker").placement().screenPoint(Vec2(0.0f));
    }
    // Where the icon, drawn pointing up, points on the screen.
    Vec2 markerPointing() {
        // An unturned icon gives (0, 1); a quarter turn counter-clockwise gives (-1, 0), which is
        // left.
        const Vec3 up = game.object("Marker").transform().localRotation() * Vec3(0, 1, 0);
        return {up.x, up.y};
    }
    void place(const std::string& name, Vec3 at) { game.object(name).transform().setPosition(at); }
};

// A hood counts as marked when its Waypoint holds an icon, whether or not that icon is visible.
// The names come back in the order of `hoods`, so two results can be compared directly.
std::vector<std::string> markedHoods(GameWorld& world, const std::vector<HoodSpec>& hoods) {
    std::vector<std::string> marked;
    for (const auto& h : hoods) {
        if (world.component<Waypoint>(h.name).MarkerIcon() != nullptr) {
            marked.push_back(h.name);
        }
    }
    return marked;
}

const std::vector<HoodSpec> kFiveHoods = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}};

TEST_F(WaypointTest, ExactlyOneHoodGetsTheMarkerChosenUniformlyOverSeeds) {
    constexpr int kSeeds = 200;
    std::map<std::string, int> picks;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // A new world for each seed keeps one choice from influencing the next, and the fixed
        // range 1 to 200 means the same seeds are drawn on each run.
        GameWorld world(static_cast<std::uint64_t>(seed));
        world.load(guidedCity(kFiveHoods));
        world.frame();
        const auto marked = markedHoods(world, kFiveHoods);
        // Has to be fatal: `marked[0]` below would read past the end of an empty list.
        ASSERT_EQ(marked.size(), 1u) << "seed " << seed;
        ++picks[marked[0]];
    }
    // 40 expected per hood; the bounds are more than three standard deviations wide.
    for (const auto& h : kFiveHoods) {
        // The deviation is the square root of 200 × 0.2 × 0.8, about 5.7, so a distance of 20 from
        // the mean is some 3.5 deviations. A hood that was never picked reads as 0 here and fails.
        EXPECT_GE(picks[h.name], 20) << h.name;
        EXPECT_LE(picks[h.name], 60) << h.name;
    }
}

TEST_F(WaypointTest, StoredCapturesDecideBeforeTheFirstFrameWhetherTheMarkerShows) {
    struct Case {
        std::vector<std::string> stored;
        bool shown;
    };
    // One stored capture hides the marker although four hoods are still free; the last case leaves
    // no hood to guide to at all.
    const Case cases[] = {
        {{}, true},
        {{"D"}, false},
        {{"A", "B", "C", "D", "E"}, false},
    };
    for (const Case& c : cases) {
        // A world of its own for each case, so stored captures do not carry over to the next.
        GameWorld world;
        for (const auto& name : c.stored) {
            world.world.store.setInt("CatchedHood" + name, 1);
        }
        world.load(guidedCity(kFiveHoods));
        EXPECT_TRUE(world.object("Marker").activeSelf()) << "nothing has started yet";
        world.frame();
        EXPECT_EQ(world.object("Marker").activeSelf(), c.shown) << c.stored.size() << " stored";
        EXPECT_EQ(world.object("MapTarget").activeSelf(), c.shown) << "the map shows what the marker does";
    }
}

TEST_F(WaypointTest, AnyCaptureHidesTheMarkerForTheRestOfTheScene) {
    startGuided(kFiveHoods);
    const auto marked = markedHoods(game, kFiveHoods);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_TRUE(game.object("Marker").activeSelf());
    const Vec3 target = game.object("MapTarget").transform().position();
    const Vec3 guided = game.object(marked[0]).transform().position();
    EXPECT_EQ(Vec2(target.x, target.z), Vec2(guided.x, guided.z))
        << "the map's target is over the guided-to hood";
    EXPECT_EQ(target.y, 80.0f) << "at the height it was given";
    // The captured hood is not the guided one, so the test shows that a capture anywhere ends the
    // guidance.
    const std::string other = marked[0] == "A" ? "B" : "A";
    hood(other).FinishCatch();
    // Fifty frames leave time for a replacement to be chosen, if anything were to choose one.
    game.frames(50);
    EXPECT_FALSE(game.object("Marker").activeSelf());
    EXPECT_FALSE(game.object("MapTarget").activeSelf());
    EXPECT_EQ(markedHoods(game, kFiveHoods), marked) << "no other hood is chosen";
}

TEST_F(WaypointTest, AHoodInViewHasTheMarkerOnItsScreenPosition) {
    startGuided({{"A"}});
    // The second spot lies to the right of and above the first, the third to the left and below,
    // so a wrong sign on either axis would show. All three are in front of the camera.
    const Vec3 spots[] = {{0, 0, 0}, {12, 3, 5}, {-9, -2, 20}};
    for (const Vec3& at : spots) {
        place("A", at);
        game.frame();
        const Vec3 expected = Camera::main()->worldToScreenPoint(at);
        const Vec2 got = markerOnScreen();
        EXPECT_NEAR(got.x, expected.x, 0.5f) << at.x << "," << at.y << "," << at.z;
        EXPECT_NEAR(got.y, expected.y, 0.5f) << at.x << "," << at.y << "," << at.z;
    }
}

TEST_F(WaypointTest, AHoodBehindThePlayerPutsTheMarkerOnTheEdgeItLeavesThroughAndPointsThere) {
    startGuided({{"A"}});
    const float w = kScreenWidth;
    const float h = kScreenHeight;
    struct Case {
        const char* edge;
        Vec3 hood;       // the player stands at (0, 1, -30), the camera at (0, 1, -40)
        Vec2 pointing;   // where the icon points
        int axis;        // the screen axis pinned to the edge
        float edgePixel; // the edge the marker's box rests against
    };
    // In sequence, so each case also proves the previous rotation was replaced.
    const Case cases[] = {
        {"left", {-100, 1, -60}, {-1, 0}, 0, 0},
        {"right", {100, 1, -60}, {1, 0}, 0, w},
        {"bottom", {0, -100, -60}, {0, -1}, 1, 0},
        {"top", {0, 100, -60}, {0, 1}, 1, h},
    };
    // Each hood stands at z = -60, behind the camera, where a plain perspective projection mirrors
    // a point to the opposite side. A hood at x = -100 must still send the marker to the left
    // edge, so an uncorrected projection would fail here.
    for (const Case& c : cases) {
        place("A", c.hood);
        game.frame();
        const Vec2 at = markerOnScreen();
        const UiRect box = game.component<RectTransform>("Marker").screenRect();
        // Picks the side of the box that touches the edge: min for the edges at 0, max for the far
        // ones. For "right" that is the box's largest x against 800.
        const float side = c.edgePixel == 0 ? box.min()[c.axis] : box.max()[c.axis];
        EXPECT_NEAR(side, c.edgePixel, 1.0f) << c.edge << ": wholly on the screen, against its edge";
        // `1 - c.axis` is the free axis, y for the left and right edges and x for the top and
        // bottom. Along it the pivot may lie anywhere strictly inside the screen.
        EXPECT_GT(at[1 - c.axis], 0.0f) << c.edge;
        EXPECT_LT(at[1 - c.axis], c.axis == 0 ? h : w) << c.edge;
        const Vec2 pointing = markerPointing();
        EXPECT_NEAR(pointing.x, c.pointing.x, 1e-4f) << c.edge;
        EXPECT_NEAR(pointing.y, c.pointing.y, 1e-4f) << c.edge;
    }
}

TEST_F(WaypointTest, TheDistanceIsShownInWholeMetresHalvesToEven) {
    startGuided({{"A"}});
    place("A", {0, 0, 0});
    // 12.5 and 13.5 are exact in a float, so they are true halves and go to their even neighbours,
    // 12 and 14. Rounding half up would give 13 for the first.
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12m"}, {13.5f, "14m"}, {0.4f, "0m"}, {99.6f, "100m"}};
    for (auto [metres, shown] : cases) {
        place("Player", {0, 0, -metres});
        game.frame();
        EXPECT_EQ(text("Distance"), shown) << metres;
    }
}

TEST_F(WaypointTest, WhileDrivingTheDistanceIsMeasuredFromTheCar) {
    Scene& s = startGuided({{"A"}});
    place("A", {0, 0, 0});
    place("Player", {0, 0, -30});
    // A bare object serves as the car, as only its transform is handed over below. The player is
    // 30 m from the hood and the car 7 m, so the label tells which of the two is being measured.
    GameObject& car = s.createObject("Car");
    car.transform().setPosition({0, 0, -7});
    game.frame();
    EXPECT_EQ(text("Distance"), std::string("30m"));

    RavoltCarController::OnPlayerEnterCar.raise(&car.transform(), Vec3(0, 3, -6));
    game.frame();
    EXPECT_EQ(text("Distance"), std::string("7m"));
    // The car moves without a new event, so 18m proves that its position is read afresh and not
    // kept from the moment of boarding.
    car.transform().setPosition({0, 0, -18});
    game.frame();
    EXPECT_EQ(text("Distance"), std::string("18m")) << "it follows the car as it drives";

    RavoltCarController::OnPlayerExitCar.raise();
    game.frame();
    EXPECT_EQ(text("Distance"), std::string("30m"));
}

// The city's own marker, on a phone whose notch and rounded corners take the edges.
class CityWaypointTest : public ::testing::Test {
protected:
    // The safe area is set before the scene loads, so it already applies in the first frame.
    void SetUp() override {
        log::setMuted(true);
        game.world.runtime.screen().setSafeArea(kSafeArea);
        game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
        game.frame();
    }
    // The mute is not tied to the fixture object, so it has to be lifted here or later tests would
    // run with it.
    void TearDown() override { log::setMuted(false); }
    // The marker's hood is picked at random, so the tests find it by its icon instead of by name.
    Transform& markedHood() {
        for (Waypoint* w : game.scene().findObjectsOfType<Waypoint>()) {
            if (w->MarkerIcon() != nullptr) {
                return w->transform();
            }
        }
        throw std::runtime_error("no hood has the marker");
    }
    UiRect onScreen(const std::string& name) { return game.component<RectTransform>(name).screenRect(); }

    // Leaves 90 pixels free at the left and at the right (1280 - 90 - 1100) and 30 at the top and
    // at the bottom (720 - 30 - 660).
    static constexpr Screen::Rect kSafeArea{90, 30, 1100, 660}; // of 1280 × 720
    GameWorld game;
};

TEST_F(CityWaypointTest, TheMarkerAndItsDistanceStayWithinTheSafeAreaAndTheTextUpright) {
    const Vec3 player = game.object("Player").transform().position();
    // Far off to each side of the view and behind the player.
    const Vec3 offsets[] = {{-400, 0, 5}, {400, 0, 5}, {0, -300, 40}, {0, 300, 40}, {0, 0, -300}};
    const UiRect safe{kSafeArea.x, kSafeArea.y, kSafeArea.width, kSafeArea.height};
    for (const Vec3& offset : offsets) {
        // The offsets count from the position the player had at the start; moving the hood alone
        // changes the direction to it from case to case.
        markedHood().setPosition(player + offset);
        game.frame();
        for (const char* part : {"WaypointMarker", "WaypointDistance"}) {
            const UiRect r = onScreen(part);
            // The boxes are axis-aligned, so two opposite corners inside the area put the whole
            // box inside it.
            EXPECT_TRUE(safe.contains(r.min()) && safe.contains(r.max()))
                << part << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height << " for offset "
                << offset.x << "," << offset.y << "," << offset.z;
        }
        // Uses the world rotation, unlike markerPointing, so a turn inherited from a rotated
        // parent would show up here.
        const Vec3 up = game.object("WaypointDistance").transform().rotation() * Vec3(0, 1, 0);
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "the distance reads upright";
    }
}

TEST_F(CityWaypointTest, TheDistanceHidesWithTheMarker) {
    // Without this check a label that was hidden all along would satisfy the last line too.
    ASSERT_TRUE(game.object("WaypointDistance").activeInHierarchy());
    // The event is raised with no hood, so the hiding rests on the event alone and its listeners
    // must accept null.
    HoodBehaviour::OnHoodCatched.raise(nullptr);
    game.frame();
    EXPECT_FALSE(game.object("WaypointMarker").activeInHierarchy());
    EXPECT_FALSE(game.object("WaypointDistance").activeInHierarchy());
}

} // namespace
} // namespace turf::test
