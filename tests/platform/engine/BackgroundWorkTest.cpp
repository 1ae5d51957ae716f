// Decoding ahead on a thread of its own: tasks keep their order and a failing one costs
// only itself.
#include "platform/engine/BackgroundWork.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace turf {
namespace {

TEST(BackgroundWork, RunsTasksInOrderAndAFailingOneCostsOnlyItself) {
    const bool wasMuted = log::isMuted();
    log::setMuted(true);
    std::vector<int> done;
    BackgroundWork work;
    work.add([&done] { done.push_back(1); });
    work.add([] { throw std::runtime_error("spoiled file"); });
    work.add([&done] { done.push_back(3); });
    work.drain();
    log::setMuted(wasMuted);
    EXPECT_EQ(done, (std::vector<int>{1, 3}));
}

} // namespace
} // namespace turf
