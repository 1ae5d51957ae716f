/*
 * Checks where RectTransform places elements on screens of several sizes, with expected rects
 * worked out by hand. sceneWith turns a LayoutCase into scene JSON, and the tests compare
 * screenRect of the loaded object with the expected pixels. Rects have their origin at the lower
 * left, with y going up. The later tests cover scaling about the pivot and the link between
 * localPosition and anchoredPosition.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestWorld.h"

namespace turf {
namespace {

// Compares within a hundredth of a pixel, since scaling by 720 / 1080 does not give exact floats.
void expectRect(const UiRect& actual, const UiRect& expected, const std::string& what) {
    constexpr float kTolerance = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

UiRect scaled(const UiRect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

struct LayoutCase {
    const char* name;
    const char* element; // components of the object "E" under the canvas
    const char* child;   // components of the object "C" under E; empty for none
    UiRect expected;     // rect of the last object, in pixels on a 1920×1080 screen
};

// With equal anchors sizeDelta is the size; with anchors apart it is added to the stretched span.
// The top bar is 1920 - 40 = 1880 wide, and its top is at 1080 - 10 = 1070, so its bottom is at
// 1070 - 120 = 950. In the last case the parent's upper-left corner is (760, 640), which puts the
// child at x = 770 and y = 640 - 5 - 40 = 595.
const LayoutCase kLayouts[] = {
    {"centred fixed size", R"({"type": "RectTransform", "sizeDelta": [200, 100]})", "", {860, 490, 200, 100}},
    {"pivot on the lower-right corner, anchored there",
     R"({"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "sizeDelta": [300, 150], "anchoredPosition": [-20, 20]})",
     "",
     {1600, 20, 300, 150}},
    {"bar stretched along the top edge",
     R"({"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [-40, 120], "anchoredPosition": [0, -10]})",
     "",
     {20, 950, 1880, 120}},
    {"child stretched inside its parent with a margin",
     R"({"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "sizeDelta": [300, 150], "anchoredPosition": [-20, 20]})",
     R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]})",
     {1610, 30, 280, 130}},
    {"child anchored to its parent's upper-left corner",
     R"({"type": "RectTransform", "sizeDelta": [400, 200]})",
     R"({"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "sizeDelta": [50, 40], "anchoredPosition": [10, -5]})",
     {770, 595, 50, 40}},
};

// The extras go straight in front of the "components" key, so text passed there must end with a
// comma. The child part brings its own leading comma and is left out when there is no child.
std::string sceneWith(const LayoutCase& c, const char* elementExtras = "") {
    std::string child =
        *c.child == '\0' ? ""
                         : std::string(R"(, "children": [{"name": "C", "components": [)") + c.child + "]}]";
    return std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "E", )") +
           elementExtras + R"("components": [)" + c.element + "]" + child + "}]}]}";
}

TEST(RectTransformLayout, AnchorsAndPivotPlaceTheRectAtBothReferenceSizedScreens) {
    for (const LayoutCase& c : kLayouts) {
        // Both screens have the same 16:9 shape, so the whole layout shrinks by one factor, 720 /
        // 1080, and one expected rect serves both.
        for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            test::UiTestWorld ui(w, h);
            ui.load(sceneWith(c));
            // The child is checked when there is one; its rect depends on the parent's, so an
            // error in either shows up.
            GameObject& last = *c.child != '\0' ? ui.object("C") : ui.object("E");
            const std::string what =
                std::string(c.name) + " at " + std::to_string(w) + "x" + std::to_string(h);
            expectRect(last.getComponent<RectTransform>()->screenRect(),
                       scaled(c.expected, float(h) / 1080.0f), what);
        }
    }
}

TEST(RectTransformLayout, AWiderScreenKeepsTheHeightAndWidensTheCanvas) {
    test::UiTestWorld ui(2340, 1080);
    // The height still matches the reference, so the scale stays 1 and the canvas becomes 2340
    // wide. The corner element keeps its size and its margin of 20 from the right: 2340 - 20 - 300
    // = 2020.
    ui.load(sceneWith(kLayouts[1]));
    expectRect(ui.get<RectTransform>("E").screenRect(), {2020, 20, 300, 150}, "corner element");
    ui.load(sceneWith(kLayouts[2]));
    // The stretched bar takes up the extra width instead: 2340 - 40 = 2300.
    expectRect(ui.get<RectTransform>("E").screenRect(), {20, 950, 2300, 120}, "top bar");
}

TEST(RectTransformLayout, TransformScaleGrowsTheRectAboutItsPivotAndZeroHidesItFromHits) {
    test::UiTestWorld ui;
    ui.load(sceneWith(kLayouts[0], R"("scale": [2, 2, 1], )"));
    RectTransform& e = ui.get<RectTransform>("E");
    // The pivot is at the centre (960, 540) and stays put, so 200×100 becomes 400×200 starting at
    // 960 - 200 = 760 and 540 - 100 = 440.
    expectRect(e.screenRect(), {760, 440, 400, 200}, "scaled by 2");
    EXPECT_TRUE(e.placement().contains({960, 540}));
    e.transform().setLocalScale(Vec3(0.0f));
    // The point is the pivot itself, the one spot that stays inside at any other scale, so this
    // shows that a zero scale contains nothing.
    EXPECT_FALSE(e.placement().contains({960, 540}));
}

TEST(RectTransformLayout, LocalPositionIsThePivotRelativeToTheParentPivot) {
    test::UiTestWorld ui;
    // A map panel with its pivot on its lower-left corner and a marker anchored at the centre.
    ui.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Map", "components": [{"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [400, 300]}],
         "children": [{"name": "Marker", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}]}]}]}]})");
    RectTransform& marker = ui.get<RectTransform>("Marker");
    EXPECT_EQ(marker.localPosition(), Vec3(200, 150, 0)); // the panel's centre, seen from its corner
    marker.setLocalPosition({40, 30, 0});
    // The anchor is at (200, 150) from the panel's pivot, so the setter stores the difference: 40
    // - 200 = -160 and 30 - 150 = -120.
    EXPECT_EQ(marker.anchoredPosition(), Vec2(-160, -120));
    // The panel's corner is at the screen centre (960, 540); the marker's pivot 40, 30 from it.
    expectRect(marker.screenRect(), {995, 565, 10, 10}, "moved marker");
}

} // namespace
} // namespace turf
