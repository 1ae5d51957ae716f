#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/di/Registration.h"
#include "platform/engine/Engine.h"
#include "support/TempDir.h"

namespace turf::test {
namespace {

// The engine knows no scenes of its own: build indexes are the ones the game declares.
class EngineScenes : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_.path() / "assets" / "scenes");
        std::ofstream(root_.path() / "assets" / "scenes" / "Second.json") << R"({"objects": []})";
    }

    // Runs one headless frame of the scene "Second" and returns its build index.
    int buildIndexOfSecond(const Engine::ModuleRegistration& registerGame) {
        EngineOptions options;
        options.headless = true;
        options.frames = 1;
        options.scene = "Second";
        options.dataDir = (root_.path() / "save").string();
        options.assetRoot = (root_.path() / "assets").string();
        Engine engine(options, registerGame);
        EXPECT_EQ(engine.run(), 0);
        EXPECT_EQ(engine.activeSceneName(), "Second");
        return engine.activeSceneBuildIndex();
    }

    TempDir root_;
};

TEST_F(EngineScenes, BuildIndexesAreTheScenesTheGameDeclares) {
    EXPECT_EQ(buildIndexOfSecond([](Registration& r) { r.buildScenes = {"First", "Second"}; }), 1);
    EXPECT_EQ(buildIndexOfSecond([](Registration&) {}), -1);
}

} // namespace
} // namespace turf::test
