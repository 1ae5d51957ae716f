#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

// Every shipped scene loads and runs a few frames: a broken reference or field in any
// of them is caught here rather than by a player.
TEST(SceneFiles, EveryShippedSceneLoadsAndRuns) {
    log::setMuted(true);
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TURF_TEST_ASSETS) + "/scenes")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        GameWorld game;
        EXPECT_NO_THROW({
            game.loadFile(entry.path().string());
            game.frames(10);
        });
        ++scenes;
    }
    log::setMuted(false);
    EXPECT_GE(scenes, 2);
}

} // namespace
} // namespace turf::test
