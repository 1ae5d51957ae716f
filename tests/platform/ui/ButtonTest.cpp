/*
 * Plays scripted pointer events into UI scenes and checks which button gets the click, in what
 * order canvases are drawn, and how faulty onClick data is refused. Clicks are observed in two
 * ways: calls wired in the scene data land in a CallLog component, while listeners added in code
 * count for themselves. Drawing is checked through UiTree::collect(), whose nodes come in draw
 * order.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace turf {
namespace {

// On a 1920×1080 screen canvas units are pixels. A full-screen backdrop button lies
// under "Play" (x 100–300, and from the top of the screen y 880–980) and "Shop" (x 400–600).
constexpr const char* kScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Backdrop", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": [0, 0, 0, 0]},
            {"type": "Button", "onClick": [{"target": "@Log", "method": "Count", "arg": "backdrop"}]}]},
        {"name": "Play", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [100, 100], "sizeDelta": [200, 100]},
            {"type": "Image"},
            {"type": "Button", "onClick": [{"target": "@Log", "method": "Count", "arg": "play"}]}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": "Play"}]}]},
        {"name": "Shop", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [400, 100], "sizeDelta": [200, 100]},
            {"type": "Image"},
            {"type": "Button", "onClick": [{"target": "@Log", "method": "Count", "arg": "shop"}]}]}]},
    {"name": "Log", "components": [{"type": "CallLog"}]}]})";

// Positions in events are measured from the top of the screen, anchored positions in the scene
// from the bottom. Play starts 100 above the bottom and is 100 high, so it spans 1080 - 200 = 880
// to 980, and a press at (200, 930) hits its middle.
InputEvent down(double t, float x, float y, int id = 0) {
    return {InputEvent::Kind::PointerDown, t, id, x, y, {}};
}
InputEvent move(double t, float x, float y, int id = 0) {
    return {InputEvent::Kind::PointerMove, t, id, x, y, {}};
}
InputEvent up(double t, float x, float y, int id = 0) {
    return {InputEvent::Kind::PointerUp, t, id, x, y, {}};
}

// Loads the shared scene for each test and counts clicks on Play twice, through the wired call and
// through a code listener, so that a click reaching only one of them is noticed.
class ButtonClicks : public ::testing::Test {
protected:
    void SetUp() override {
        ui.load(kScene);
        ui.frame();
        ui.get<Button>("Play").onClick().add([this] { ++playClicks; });
    }
    void perform(const std::vector<InputEvent>& events) {
        const double start = ui.now();
        // Each event is copied, so the shift from relative to absolute time leaves the caller's
        // list as it was. The start is read once, which keeps the gaps between the events exact.
        for (InputEvent e : events) {
            e.time += start;
            ui.script.queue(e);
        }
        ui.play();
    }
    void tap(float x, float y) { perform({down(0.05, x, y), up(0.1, x, y)}); }
    long count(const std::string& arg) {
        const auto& calls = ui.get<test::CallLog>("Log").calls;
        return std::count(calls.begin(), calls.end(), arg);
    }
    // Clears the counters only. Moved, hidden or shrunk objects stay as they are, so later steps
    // of a test build on earlier ones.
    void reset() {
        playClicks = 0;
        ui.get<test::CallLog>("Log").calls.clear();
    }

    test::UiTestWorld ui;
    int playClicks = 0;
};

TEST_F(ButtonClicks, OnlyAPressAndReleaseThatStayOnTheButtonClickIt) {
    struct Gesture {
        const char* name;
        std::vector<InputEvent> events; // times from now
        int expectedClicks;
    };
    // x 350 lies in the gap between Play, which ends at 300, and Shop, which begins at 400, so
    // only the backdrop is there. Leaving the button cancels the press for good: coming back
    // before the release gives no click. Pointers are followed by id, so a finger held on the
    // backdrop does not stop another one from tapping Play.
    const Gesture gestures[] = {
        {"tap", {down(0.1, 200, 930), up(0.2, 200, 930)}, 1},
        {"tap on the label inside", {down(0.1, 150, 950), up(0.2, 160, 950)}, 1},
        {"mouse click", {down(0.1, 200, 930, -1), up(0.2, 200, 930, -1)}, 1},
        {"press and release within one frame", {down(0.1, 200, 930), up(0.1, 200, 930)}, 1},
        {"small drag inside", {down(0.1, 200, 930), move(0.15, 280, 960), up(0.2, 280, 960)}, 1},
        {"drag off before release", {down(0.1, 200, 930), move(0.15, 350, 930), up(0.2, 350, 930)}, 0},
        {"off and back on",
         {down(0.1, 200, 930), move(0.15, 350, 930), move(0.17, 200, 930), up(0.2, 200, 930)},
         0},
        {"press beside it, release on it", {down(0.1, 350, 930), move(0.15, 200, 930), up(0.2, 200, 930)}, 0},
        {"press on another button, release on it", {down(0.1, 500, 930), up(0.2, 200, 930)}, 0},
        {"second finger taps while the first holds elsewhere",
         {down(0.1, 900, 100, 0), down(0.12, 200, 930, 1), up(0.2, 200, 930, 1), up(0.3, 900, 100, 0)},
         1},
    };
    for (const Gesture& g : gestures) {
        reset();
        perform(g.events);
        EXPECT_EQ(playClicks, g.expectedClicks) << g.name;
        EXPECT_EQ(count("play"), g.expectedClicks) << g.name;
        // The gestures share one world, so a press left over from one would spoil the next.
        EXPECT_FALSE(ui.get<Button>("Play").isPressed()) << g.name;
    }
}

TEST_F(ButtonClicks, TheWiredCallsRunWithTheirArgumentBeforeCodeListeners) {
    std::vector<std::string> order;
    // The listener copies the log at the moment it runs. Had it run before the wired call, the
    // copy would be empty.
    ui.get<Button>("Play").onClick().add([&] { order = ui.get<test::CallLog>("Log").calls; });
    tap(200, 930);
    EXPECT_EQ(order, (std::vector<std::string>{"play"}));
}

TEST_F(ButtonClicks, ANonInteractableButtonIgnoresTapsCoversWhatIsBehindAndDrawsDimmed) {
    Button& play = ui.get<Button>("Play");
    play.setInteractable(false);
    tap(200, 930);
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(count("backdrop"), 0) << "the tap went through the disabled button";

    const auto nodes = UiTree::collect(*ui.world.scene);
    // The node is found by the address of its object. The label has no button of its own, so the
    // disabled colour can reach it only from its parent.
    const auto label = std::find_if(nodes.begin(), nodes.end(),
                                    [&](const UiNode& n) { return n.object == &ui.object("Label"); });
    ASSERT_NE(label, nodes.end());
    EXPECT_EQ(label->tint, play.disabledColor()) << "the button and its label are tinted";

    play.setInteractable(true);
    tap(200, 930);
    // No reset in between: the count is 1 because the tap on the disabled button added nothing.
    EXPECT_EQ(playClicks, 1);
}

TEST_F(ButtonClicks, TheTopmostShownButtonTakesTheTap) {
    ui.get<RectTransform>("Shop").setAnchoredPosition({100, 100}); // now exactly over Play, later sibling
    tap(200, 930);
    EXPECT_EQ(count("shop"), 1);
    EXPECT_EQ(playClicks, 0);

    reset();
    ui.object("Shop").setActive(false);
    tap(200, 930);
    EXPECT_EQ(count("shop"), 0);
    EXPECT_EQ(playClicks, 1) << "a hidden button neither takes nor blocks taps";

    reset();
    ui.object("Play").transform().setLocalScale(Vec3(0.0f)); // shrunk away, like a closed window
    tap(200, 930);
    EXPECT_EQ(playClicks, 0);
    // Shop is still switched off from the step above, so with Play shrunk to nothing the tap falls
    // through to the backdrop.
    EXPECT_EQ(count("backdrop"), 1);
}

// Both buttons have the same size and lie under the tap in the middle of the screen. Popup comes
// first in the file, a place that puts a sibling underneath, so it is the sorting order that has
// to lift it above Hud.
TEST(CanvasOrder, ACanvasWithAHigherSortingOrderIsOnTopWhateverItsPlaceInTheFile) {
    test::UiTestWorld ui;
    ui.load(R"({"objects": [
        {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
            {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "Image"},
                {"type": "Button", "onClick": [{"target": "@Log", "method": "Count", "arg": "popup"}]}]}]},
        {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
            {"name": "Fire", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "Image"},
                {"type": "Button", "onClick": [{"target": "@Log", "method": "Count", "arg": "hud"}]}]}]},
        {"name": "Log", "components": [{"type": "CallLog"}]}]})");
    // These events go straight to the script, without the shift perform() makes, so the current
    // time is added here.
    ui.script.pointerDown(ui.now() + 0.05, 0, 960, 540);
    ui.script.pointerUp(ui.now() + 0.1, 0, 960, 540);
    ui.play();
    EXPECT_EQ(ui.get<test::CallLog>("Log").calls, (std::vector<std::string>{"popup"}));
}

// The root canvases drawn, in draw order.
std::vector<std::string> canvasesDrawn(const Scene& scene) {
    std::vector<std::string> names;
    for (const UiNode& node : UiTree::collect(scene)) {
        // Nodes of other objects are skipped, while the order in which collect() returned the
        // canvases is kept.
        if (node.object->getComponent<Canvas>() != nullptr) {
            names.push_back(node.object->name());
        }
    }
    return names;
}

TEST(CanvasOrder, CanvasesSwitchedOnOffCreatedResortedOrDestroyedAreDrawnAccordingly) {
    test::UiTestWorld ui;
    Scene& scene = ui.load(R"({"objects": [
        {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 1}]},
        {"name": "Hud", "components": [{"type": "Canvas"}]}]})");
    ui.frame();
    using Names = std::vector<std::string>;
    EXPECT_EQ(canvasesDrawn(scene), (Names{"Hud", "Popup"}));

    ui.object("Popup").setActive(false);
    ui.get<Canvas>("Hud").setEnabled(false);
    // One canvas is hidden through its object, the other through its component, and both must
    // count. No frame runs before the check, so the next collect() has to see the change at once.
    EXPECT_TRUE(canvasesDrawn(scene).empty());

    ui.object("Popup").setActive(true);
    GameObject& late = scene.createObject("Late");
    late.addComponent<Canvas>();
    // Hud is still disabled. Late has the default sorting order, which puts it below Popup's 1
    // although it was created last.
    EXPECT_EQ(canvasesDrawn(scene), (Names{"Late", "Popup"}));

    late.getComponent<Canvas>()->setSortingOrder(5);
    ui.get<Canvas>("Hud").setEnabled(true);
    // Raising Late to 5 moves it from below Popup to above it, and Hud returns at the bottom with
    // the default order.
    EXPECT_EQ(canvasesDrawn(scene), (Names{"Hud", "Popup", "Late"}));

    scene.destroy(ui.object("Popup"));
    // Unlike the switches above, a destroyed object is looked for only after a frame has run.
    ui.frame();
    EXPECT_EQ(canvasesDrawn(scene), (Names{"Hud", "Late"}));
}

TEST(ButtonWiring, ABrokenCallInSceneDataIsALoadErrorNamingTheField) {
    // Each entry pairs one faulty call with a part of the message it must give. The last one shows
    // that an unknown key is refused, not ignored, so a misspelt "arg" cannot slip by.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"target": "@Log", "method": "Missing"})", "entry point 'Missing'"},
        {R"({"target": "@Nobody", "method": "Count"})", "no object with id 'Nobody'"},
        {R"({"target": "@Log"})", "needs a \"method\""},
        {R"({"target": "@Log", "method": "Count", "arg": 3})", "\"arg\" must be a string"},
        {R"({"target": "@Log", "method": "Count", "argument": "x"})", "unexpected 'argument'"},
    };
    for (const auto& [call, message] : cases) {
        test::UiTestWorld ui;
        // The call becomes the only element of B's onClick list, hence index 0 in the expected
        // field. The error must name B, which holds the faulty data, even when the trouble lies
        // with the target.
        const std::string scene =
            std::string(R"({"objects": [{"name": "Log", "components": [{"type": "CallLog"}]},
            {"name": "B", "components": [{"type": "Image"}, {"type": "Button", "onClick": [)") +
            call + "]}]}]}";
        try {
            ui.load(scene);
            ADD_FAILURE() << call << " loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.object(), "B") << call;
            EXPECT_EQ(e.field(), "Button.onClick[0]") << call;
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace turf
