/*
 * Checks how pointer events reach a component that implements PointerHandler but has no image of
 * its own. TouchArea writes each event it hears as a line of text, and the tests compare that log
 * after playing scripted touches. The hit is made on a child image and passed up to the handler,
 * which then follows that pointer until it is released.
 */
#include "platform/ui/PointerHandler.h"

#include <gtest/gtest.h>

#include "UiTestWorld.h"

namespace turf {
namespace {

// A game-side touch area, as the look field is built.
struct TouchArea : public Behaviour, public PointerHandler {
    // Holds the events in the order heard, in the form "down 3 1500,80": kind, pointer id, then
    // position with its fraction cut off.
    std::vector<std::string> log;
    void onPointerDown(const PointerEvent& e) override { record("down", e); }
    void onDrag(const PointerEvent& e) override { record("drag", e); }
    void onPointerUp(const PointerEvent& e) override { record("up", e); }
    void record(const char* what, const PointerEvent& e) {
        log.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                      std::to_string(static_cast<int>(e.position.x)) + "," +
                      std::to_string(static_cast<int>(e.position.y)));
    }
};

// Makes the type name "TouchArea" known to the scene loader; this has to happen before a scene
// that uses it is loaded.
void registerTouchArea(Registration& r) {
    r.registry.add<TouchArea>("TouchArea");
}

// The right half of a 1920×1080 screen is the touch area; its picture is a child image.
constexpr const char* kScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Area", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "TouchArea"}],
         "children": [{"name": "Picture", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]}]}]}]})";

class PointerHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        registerTouchArea(r);
        ui.load(kScene);
        ui.frame();
    }
    test::UiTestWorld ui;
    // Declared after ui because its initialiser calls into ui.world, and members are initialised
    // in order of declaration.
    Registration r = ui.world.registration();
};

TEST_F(PointerHandlers, TheHandlerAboveTheHitImageGetsDownDragAndUpWithThePointerId) {
    // The script counts y from the top and the handler receives it from the bottom, so 1000
    // arrives as 1080 - 1000 = 80 and 900 as 180.
    ui.script.pointerDown(ui.now() + 0.05, 3, 1500, 1000);
    ui.script.pointerMove(ui.now() + 0.1, 3, 1600, 900);
    ui.script.pointerUp(ui.now() + 0.15, 3, 200, 900); // released off the area: it still hears it
    ui.play();
    // The picture has zero alpha and still takes the hit. The release at x = 200 is outside the
    // area, which starts at 960, yet goes to the handler that got the press.
    EXPECT_EQ(ui.get<TouchArea>("Area").log,
              (std::vector<std::string>{"down 3 1500,80", "drag 3 1600,180", "up 3 200,180"}));
}

TEST_F(PointerHandlers, PressesOutsideTheAreaOrOnAHiddenOrSwitchedOffAreaAreNotHeard) {
    TouchArea& area = ui.get<TouchArea>("Area");
    // Pressed on the left half and released over the area: the release alone must not be reported.
    ui.script.pointerDown(ui.now() + 0.05, 0, 400, 500);
    ui.script.pointerUp(ui.now() + 0.1, 0, 1500, 500);
    ui.play();
    EXPECT_TRUE(area.log.empty()) << "pressed on the left half";

    // The picture stays visible here, so only the handler's own switch can keep the log empty.
    area.setEnabled(false);
    ui.script.pointerDown(ui.now() + 0.05, 0, 1500, 500);
    ui.script.pointerUp(ui.now() + 0.1, 0, 1500, 500);
    ui.play();
    EXPECT_TRUE(area.log.empty()) << "switched off";

    // Switched back on so that the missing picture is the only reason left for silence.
    area.setEnabled(true);
    ui.object("Picture").setActive(false);
    ui.script.pointerDown(ui.now() + 0.05, 0, 1500, 500);
    ui.play();
    EXPECT_TRUE(area.log.empty()) << "nothing to hit without its picture";
}

} // namespace
} // namespace turf
