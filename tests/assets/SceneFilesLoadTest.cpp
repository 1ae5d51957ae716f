#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/GameWorld.h"
#include "support/LogCapture.h"

namespace turf::test {
namespace {

// Every shipped scene loads and runs a few frames without a warning or an error: a broken
// reference or field, or a scene that loads but warns (a hood without spawn points), is
// caught here rather than by a player. Each is loaded from its text rather than its file,
// so its navigation mesh is built, as on a first start, not read from the copy kept
// beside the scene.
TEST(SceneFiles, EveryShippedSceneLoadsAndRunsWithoutAWarning) {
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TURF_TEST_ASSETS) + "/scenes")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        LogCapture log;
        GameWorld game;
        EXPECT_NO_THROW({
            game.load(nlohmann::json::parse(std::ifstream(entry.path())), entry.path().filename().string());
            game.frames(10);
        });
        EXPECT_EQ(log.complaints(), std::vector<std::string>{});
        ++scenes;
    }
    EXPECT_GE(scenes, 2);
}

} // namespace
} // namespace turf::test
