/*
 * Tests CameraRig, which keeps a camera behind a followed target and turns it toward a look-at
 * point. Each test loads a scene, advances it with frame() and reads the camera's transform. The
 * first frame puts the camera straight on its goal, and later changes of the target are eased in
 * over several frames. The goal is the target's position plus the shoulder offset in the target's
 * own axes, with z counted backwards.
 */
#include "platform/render/CameraRig.h"

#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/render/Camera.h"

namespace turf {
namespace {

// "@Player" refers to an object by name. The camera starts far from its goal, so reaching it shows
// that the rig did the moving. No `camera` is named, which leaves the rig to drive the one tagged
// MainCamera.
const char* kRigScene = R"([
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 30, -30], "components": [{"type": "Camera"}]},
    {"name": "Player", "position": [10, 0, 5], "rotation": [0, 90, 0]},
    {"name": "Car", "position": [-20, 0, 0]},
    {"name": "Rig", "components": [{"type": "CameraRig", "follow": "@Player", "lookAt": "@Player",
        "shoulderOffset": [0.5, 2, 4], "lookAtOffset": [0, 1, 0], "positionDamping": 0.2, "rotationDamping": 0.1}]}])";

// Measures the distance between the points, so the tolerance is a radius and not a limit per axis.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(CameraRig, SitsBehindTheTargetAtTheShoulderOffsetAndLooksAtIt) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(kRigScene);
    Transform& cam = scene.find("Main Camera")->transform();
    world.frame();
    // The player faces +X, so its right is −Z: 4 behind is x − 4, 0.5 aside is z − 0.5.
    expectNear(cam.position(), {6, 2, 4.5f}, 1e-4f);
    // lookAtOffset raises the player's (10, 0, 5) by 1. Starting from the camera's actual position
    // keeps this a check of rotation alone.
    const Vec3 toLookPoint = glm::normalize(Vec3(10, 1, 5) - cam.position());
    expectNear(cam.forward(), toLookPoint, 1e-4f);
}

TEST(CameraRig, DampsTowardAMovedTargetAndConverges) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(kRigScene);
    Transform& player = scene.find("Player")->transform();
    Transform& cam = scene.find("Main Camera")->transform();
    // Uses up the immediate placement of the first frame, so that the move below is eased.
    world.frame();
    player.setPosition({10, 0, 15});
    world.frame(0.05f);
    // The goal moved 10 along z, from 4.5 to 14.5. A gap of 10 would mean the camera stood still,
    // and 0 that it jumped.
    const float firstGap = glm::length(cam.position() - Vec3(6, 2, 14.5f));
    EXPECT_GT(firstGap, 1.0f) << "eases, not jumps";
    EXPECT_LT(firstGap, 10.0f) << "but moves toward the goal";
    for (int i = 0; i < 60; ++i) {
        world.frame(0.05f);
    }
    expectNear(cam.position(), {6, 2, 14.5f}, 1e-3f);
    expectNear(cam.forward(), glm::normalize(Vec3(10, 1, 15) - cam.position()), 1e-3f);
}

TEST(CameraRig, SwitchingToTheCarFollowsItWithTheCarOffset) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(kRigScene);
    auto& rig = *scene.find("Rig")->getComponent<CameraRig>();
    Transform& car = scene.find("Car")->transform();
    world.frame();
    rig.setFollow(&car);
    rig.setLookAt(&car);
    rig.setShoulderOffset({0, 3, 8});
    // 80 frames of 0.05 are 4 s, ample for the 29 or so units to the car. The car is not rotated,
    // so 8 behind it is z −8.
    for (int i = 0; i < 80; ++i) {
        world.frame(0.05f);
    }
    expectNear(scene.find("Main Camera")->transform().position(), {-20, 3, -8}, 1e-3f);
}

TEST(CameraRig, DrivesItsOwnCameraWhenGivenOne) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "Other", "position": [5, 5, 5], "components": [{"type": "Camera"}]},
        {"name": "Target", "position": [0, 0, 10]},
        {"name": "Rig", "components": [{"type": "CameraRig", "follow": "@Target", "camera": "@Other",
            "shoulderOffset": [0, 0, 2]}]}])");
    // The target at z 10 with 2 behind gives z 8. The tagged camera would be the rig's choice if
    // none were named, so it has to stay at the origin.
    world.frame();
    expectNear(scene.find("Other")->transform().position(), {0, 0, 8}, 1e-4f);
    expectNear(scene.find("Main Camera")->transform().position(), {0, 0, 0}, 1e-6f);
}

} // namespace
} // namespace turf
