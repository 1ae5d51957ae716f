#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Handle.h"

namespace turf {
namespace {

// Enough handles to span several of the table's blocks, so slot arithmetic at block
// edges shows up as a handle resolving to a neighbour's target.
TEST(HandleTable, HandlesAcrossManySlotsResolveToTheirOwnTargetUntilReleased) {
    HandleTable& table = HandleTable::instance();
    const std::size_t liveBefore = table.liveCount();
    std::vector<int> targets(10000);
    std::vector<HandleId> ids;
    for (int& t : targets) {
        ids.push_back(table.allocate(&t));
    }
    for (std::size_t i = 0; i < ids.size(); i += 2) {
        table.release(ids[i]);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_EQ(table.resolve(ids[i]), i % 2 == 0 ? nullptr : &targets[i]) << "handle " << i;
    }

    // A reused slot answers only to its new handle.
    int newcomer = 0;
    const HandleId reused = table.allocate(&newcomer);
    EXPECT_EQ(table.resolve(reused), &newcomer);
    for (std::size_t i = 0; i < ids.size(); i += 2) {
        ASSERT_EQ(table.resolve(ids[i]), nullptr) << "stale handle " << i;
    }
    EXPECT_EQ(table.resolve(HandleId{}), nullptr);
    EXPECT_EQ(table.resolve(HandleId{1u << 30, 1}), nullptr);

    table.release(reused);
    table.release(reused);
    for (std::size_t i = 1; i < ids.size(); i += 2) {
        table.release(ids[i]);
    }
    EXPECT_EQ(table.liveCount(), liveBefore);
}

} // namespace
} // namespace turf
