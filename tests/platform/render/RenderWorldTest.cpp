// The lists the renderer draws from follow components as they are switched on and off,
// created and destroyed, without searching the scene.
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace turf {
namespace {

// Compares addresses, so it asks for this very component and not for an equal one.
template <class T> bool holds(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Gives each test a fresh scene with two moving renderers, Enemy and its child Fist, one static
// Wall and one inactive Hidden. The lists_ pointer is fetched once and read again after every
// change, so the tests see the lists being updated in place.
class RenderWorldLists : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = &world_.loadObjects(R"([
            {"name": "Enemy", "components": [{"type": "MeshRenderer", "mesh": "capsule"}, {"type": "BlobShadow"}],
             "children": [{"name": "Fist", "components": [{"type": "MeshRenderer", "mesh": "sphere"}]}]},
            {"name": "Wall", "components": [{"type": "MeshRenderer", "mesh": "box", "static": true}]},
            {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer", "mesh": "box"}]},
            {"name": "Sun", "components": [{"type": "Light"}]}])");
        lists_ = RenderWorld::find(*scene_);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use lists_
        // without checking it.
        ASSERT_NE(lists_, nullptr);
    }
    MeshRenderer* renderer(const char* name) { return scene_->find(name)->getComponent<MeshRenderer>(); }

    test::RenderTestWorld world_;
    Scene* scene_ = nullptr;
    RenderWorld* lists_ = nullptr;
};

TEST_F(RenderWorldLists, HoldWhatIsLiveSplitIntoMovingAndStatic) {
    // Enemy and Fist make two; Hidden is left out because its object is inactive, and Wall because
    // it is static.
    EXPECT_EQ(lists_->movingRenderers().size(), 2u);
    EXPECT_TRUE(holds(lists_->movingRenderers(), renderer("Fist")));
    EXPECT_FALSE(holds(lists_->movingRenderers(), renderer("Hidden")));
    EXPECT_EQ(lists_->staticRenderers(), std::vector<MeshRenderer*>{renderer("Wall")});
    EXPECT_EQ(lists_->lights().size(), 1u);
    EXPECT_EQ(lists_->blobShadows().size(), 1u);
}

TEST_F(RenderWorldLists, FollowSwitchesOfComponentsAndWholeObjects) {
    // No frame runs between a switch and its check, so the lists have to change within the call
    // itself.
    renderer("Fist")->setEnabled(false);
    EXPECT_FALSE(holds(lists_->movingRenderers(), renderer("Fist")));
    scene_->find("Enemy")->setActive(false);
    EXPECT_TRUE(lists_->movingRenderers().empty()) << "a switched-off parent takes its children along";
    EXPECT_TRUE(lists_->blobShadows().empty());
    scene_->find("Hidden")->setActive(true);
    EXPECT_EQ(lists_->movingRenderers(), std::vector<MeshRenderer*>{renderer("Hidden")});
    // Unlike the switches above, destruction is checked only after a frame has run.
    scene_->destroy(*scene_->find("Hidden"));
    world_.frame();
    EXPECT_TRUE(lists_->movingRenderers().empty());
}

TEST_F(RenderWorldLists, TellTheBatchWhenTheScenerySetOrItsTintsChange) {
    MeshRenderer& wall = *renderer("Wall");
    std::uint64_t version = lists_->staticVersion();
    // Each call stores the version it saw, so it reports changes since the previous call and a
    // second call in a row returns false. Every step below therefore calls it once, right after
    // its change.
    auto changed = [&] {
        const bool moved = lists_->staticVersion() != version;
        version = lists_->staticVersion();
        return moved;
    };
    wall.setTint({0.5f, 0.5f, 0.5f, 1});
    EXPECT_TRUE(changed()) << "a new tint";
    renderer("Fist")->setTint({0.5f, 0.5f, 0.5f, 1});
    EXPECT_FALSE(changed()) << "moving renderers are drawn as they are each frame";
    // Switching the wall off takes it out of the static set, and switching it on puts it back;
    // each must raise a new version, or the merged scenery would be out of date.
    wall.setEnabled(false);
    EXPECT_TRUE(changed());
    EXPECT_TRUE(lists_->staticRenderers().empty());
    wall.setEnabled(true);
    EXPECT_TRUE(changed());
    // The wall is enabled again by now, so clearing the flag moves it from one list to the other
    // instead of merely removing it.
    wall.setStatic(false);
    EXPECT_TRUE(changed());
    EXPECT_TRUE(lists_->staticRenderers().empty());
    EXPECT_TRUE(holds(lists_->movingRenderers(), &wall));
}

} // namespace
} // namespace turf
