// A template file, loaded and checked the way a scene that names it does, then placed
// into a scene.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "FuzzTarget.h"
#include "platform/base/Log.h"
#include "platform/scenefile/SceneBuilder.h"
#include "platform/scenefile/SceneLoadError.h"
#include "platform/scenefile/TemplateLibrary.h"
#include "support/GameWorld.h"

namespace {

// The folder is made on the first call and reused for the rest of the process. The process id in
// its name keeps fuzzers running side by side from overwriting each other's Fuzz.json.
std::filesystem::path templateFolder() {
    static const std::filesystem::path folder = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("turf-fuzz-templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    turf::log::setMuted(true);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the library opens the file. Opening it truncates, so a short input leaves no tail of a
    // longer one.
    std::ofstream(templateFolder() / "Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        turf::test::GameWorld game;
        turf::TemplateLibrary templates(templateFolder().string(), game.world.registry, game.world.assets,
                                        game.world.runtime);
        const auto def = templates.get("Fuzz");
        game.load(nlohmann::json::parse(R"({"objects": [{"name": "Spawner"}]})"));
        turf::SceneBuilder::instantiate(*def, game.scene(), turf::Vec3(0.0f), turf::Quat(1, 0, 0, 0), nullptr,
                                        [](const std::vector<turf::Component*>&) {});
        game.frames(2);
    } catch (const turf::SceneLoadError&) {
    } catch (const std::exception& e) {
        // A SceneLoadError is an accepted answer to a bad template; any other standard exception
        // ends up here.
        turf::fuzz::unexpected(e);
    }
    return 0;
}
