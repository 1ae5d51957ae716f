/*
 * Tests Camera's projection: frustum planes, conversions between world points, screen points and
 * rays, orthographic views, render textures and the choice of the main camera. Without a target
 * texture the view is 800 × 600, so its centre is (400, 300), and a screen point's z carries the
 * depth along the view axis. The tests place a camera, project points worked out by hand and
 * compare. Several change the camera between queries and expect the next answer to follow.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace turf {
namespace {

Camera& cameraIn(Scene& scene, const char* name = "Cam") {
    Camera* c = scene.find(name)->getComponent<Camera>();
    EXPECT_NE(c, nullptr);
    return *c;
}

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct PlaneCase {
    Vec3 rotation; // of the camera, at the origin
    Vec3 point;
    // Camera::Left and its siblings double as indices into frustumPlanes(), which is what lets the
    // loop below compare them with i.
    int outsidePlane; // the one plane with a negative distance; -1: inside all
};

TEST(Camera, FrustumPlanesClassifyPointsPerPlane) {
    // 60° vertical field on 800 × 600: at depth 10 the view spans ±5.77 up and ±7.70 across.
    const PlaneCase cases[] = {
        {{0, 0, 0}, {0, 0, 10}, -1},
        {{0, 0, 0}, {7, 5, 10}, -1},
        {{0, 0, 0}, {-9, 0, 10}, Camera::Left},
        {{0, 0, 0}, {9, 0, 10}, Camera::Right},
        {{0, 0, 0}, {0, -7, 10}, Camera::Bottom},
        {{0, 0, 0}, {0, 7, 10}, Camera::Top},
        {{0, 0, 0}, {0, 0, 0.1f}, Camera::Near},
        {{0, 0, 0}, {0, 0, 150}, Camera::Far},
        // Turned to look along +X: its right is −Z, so +Z lies off its left edge.
        {{0, 90, 0}, {10, 0, 9}, Camera::Left},
        {{0, 90, 0}, {10, 0, -9}, Camera::Right},
        // Tilted down 40°: straight ahead at eye height is above its top edge.
        {{40, 0, 0}, {0, 0, 10}, Camera::Top},
    };
    for (const auto& c : cases) {
        test::RenderTestWorld world;
        // The clip distances of 0.3 and 100 make the points at depth 0.1 and 150 fail one plane
        // each, since both lie on the view axis.
        Scene& scene = world.loadObjects(R"([{"name": "Cam", "components": [
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 100}]}])");
        Camera& cam = cameraIn(scene);
        cam.transform().setEulerAngles(c.rotation);
        const auto planes = cam.frustumPlanes();
        for (int i = 0; i < 6; ++i) {
            // The normals point inwards, so a point is in view when all six distances are at least
            // 0. Checking each plane on its own also catches two planes that are swapped, which a
            // plain in-or-out answer would miss.
            const float d = planes[static_cast<std::size_t>(i)].getDistanceToPoint(c.point);
            if (i == c.outsidePlane) {
                EXPECT_LT(d, 0) << "plane " << i << " should reject " << c.point.x << "," << c.point.y << ","
                                << c.point.z;
            } else {
                EXPECT_GE(d, 0) << "plane " << i << " should accept " << c.point.x << "," << c.point.y << ","
                                << c.point.z;
            }
        }
    }
}

TEST(Camera, PlanesPassThroughTheViewEdges) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Cam", "components": [
        {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.5, "farClipPlane": 40}]}])");
    const auto planes = cameraIn(scene).frustumPlanes();
    // The field of view is the full vertical angle, hence the tangent of half of it, and the
    // aspect ratio scales only the width. Points lying on the edges must come out at distance 0.
    const float halfHeight = 10.0f * std::tan(30.0f * math::kDeg2Rad);
    const float halfWidth = halfHeight * 800.0f / 600.0f;
    EXPECT_NEAR(planes[Camera::Left].getDistanceToPoint({-halfWidth, 0, 10}), 0, 1e-4f);
    EXPECT_NEAR(planes[Camera::Top].getDistanceToPoint({0, halfHeight, 10}), 0, 1e-4f);
    EXPECT_NEAR(planes[Camera::Near].getDistanceToPoint({0, 0, 0.5f}), 0, 1e-4f);
    EXPECT_NEAR(planes[Camera::Far].getDistanceToPoint({0, 0, 40}), 0, 1e-3f);
    // Unit length makes the distances real lengths. The zero checks above would pass at any scale.
    EXPECT_NEAR(glm::length(planes[Camera::Right].normal), 1.0f, 1e-5f);
}

TEST(Camera, WorldToScreenPutsTheViewAxisAtTheCentre) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Cam", "position": [3, 2, 1], "rotation": [20, 45, 0],
        "components": [{"type": "Camera"}]}])");
    Camera& cam = cameraIn(scene);
    const Transform& t = cam.transform();
    // Twelve units straight ahead must come out as depth 12 whichever way the camera is turned.
    expectNear(cam.worldToScreenPoint(t.position() + t.forward() * 12.0f), {400, 300, 12});

    // Right and up of the axis: right and up on screen (origin at the bottom left).
    const Vec3 offAxis = t.position() + t.forward() * 12.0f + t.right() * 2.0f + t.up() * 1.0f;
    const Vec3 screen = cam.worldToScreenPoint(offAxis);
    EXPECT_GT(screen.x, 400);
    EXPECT_GT(screen.y, 300);
    // Depth is measured along the view axis, not as the distance to the point: off the axis that
    // distance is √149 ≈ 12.2, yet z stays 12.
    EXPECT_NEAR(screen.z, 12, 1e-3f);

    // Going back to the world needs the depth in z, so the whole screen point is passed. A ray
    // covers every depth, so x and y are enough for it.
    expectNear(cam.screenToWorldPoint(screen), offAxis);
    const Ray centre = cam.screenPointToRay({400, 300, 0});
    expectNear(centre.direction, t.forward(), 1e-4f);
    expectNear(cam.screenPointToRay({screen.x, screen.y, 0}).direction,
               glm::normalize(offAxis - t.position()), 1e-4f);
}

TEST(Camera, PointsBehindGetNegativeDepth) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Cam", "components": [{"type": "Camera"}]}])");
    // The camera looks along +Z from the origin, so this point is 7 behind it. The sign of z is
    // what tells it from a point ahead.
    EXPECT_NEAR(cameraIn(scene).worldToScreenPoint({0, 0, -7}).z, -7, 1e-4f);
}

TEST(Camera, OrthographicSizeSetsTheVisibleHeight) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Cam", "position": [0, 50, 0], "rotation": [90, 0, 0],
        "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]}])");
    Camera& cam = cameraIn(scene);
    // Looking straight down: world +Z is screen up.
    const Vec3 north{0, 0, 5};
    // The size is half the visible height. At 5, a point 5 off the axis lands on the top edge,
    // 600. At 10 it gets only half of the upper 300 pixels: 300 + 150 = 450.
    EXPECT_NEAR(cam.worldToScreenPoint(north).y, 600, 1e-2f);
    EXPECT_NEAR(cam.worldToScreenPoint(north + Vec3(0, -20, 0)).y, 600, 1e-2f); // no perspective
    EXPECT_NEAR(cam.worldToScreenPoint(north).z, 50, 1e-3f);

    cam.setOrthographicSize(10);
    EXPECT_NEAR(cam.worldToScreenPoint(north).y, 450, 1e-2f);
    const auto planes = cam.frustumPlanes();
    // The frustum has to follow the new size too: its top edge is now at z 10, between these two
    // points.
    EXPECT_GE(planes[Camera::Top].getDistanceToPoint({0, 0, 9.9f}), 0);
    EXPECT_LT(planes[Camera::Top].getDistanceToPoint({0, 0, 10.1f}), 0);

    // Orthographic rays are parallel and differ in origin. Pixel 600 is halfway from the centre to
    // the right edge, so the ray starts at x 10 × 800 / 600 × 0.5 = 6.67.
    const Ray ray = cam.screenPointToRay({600, 300, 0});
    expectNear(ray.direction, {0, -1, 0}, 1e-4f);
    EXPECT_NEAR(ray.origin.x, 10.0f * 800.0f / 600.0f * 0.5f, 1e-3f);
}

TEST(Camera, TargetTextureSizeDrivesTheProjection) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Cam", "components": [{"type": "Camera"}]}])");
    Camera& cam = cameraIn(scene);
    // The texture's size replaces the 800 × 600 view, so the aspect becomes 2 and the centre moves
    // to (128, 64).
    cam.setTargetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_EQ(cam.pixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    expectNear(cam.worldToScreenPoint({0, 0, 5}), {128, 64, 5});
    EXPECT_EQ(cam.targetTexture()->textureId(), 0u); // nothing drew into it headless
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([
        {"name": "Map", "components": [{"type": "Camera", "orthographic": true}]},
        {"name": "Off", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]}])");
    // Map is enabled but not tagged and Off is tagged but disabled, so only Cam meets both
    // conditions.
    EXPECT_EQ(Camera::main(), &cameraIn(scene));
    // Deactivating the object has to count just like disabling the component. Off is still
    // disabled, so no camera qualifies.
    cameraIn(scene).gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cameraIn(scene, "Off").setEnabled(true);
    EXPECT_EQ(Camera::main(), &cameraIn(scene, "Off"));
    // Ends the scene and its cameras, so main() must no longer return Off's camera. `scene` may
    // not be used after this.
    world.scene.reset();
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace turf
