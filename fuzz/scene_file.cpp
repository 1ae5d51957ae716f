// A scene file: parsed, built with every engine module and game component, and run for
// a few frames, as `--scene FILE` would.
#include "FuzzTarget.h"
#include "platform/base/Log.h"
#include "platform/scenefile/JsonFile.h"
#include "platform/scenefile/SceneLoadError.h"
#include "support/GameWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    turf::log::setMuted(true);
    try {
        const nlohmann::json doc = turf::parseJson(turf::fuzz::text(data, size));
        turf::test::GameWorld game;
        game.load(doc, "fuzz.json");
        game.frames(3);
    } catch (const turf::JsonError&) {
    } catch (const turf::SceneLoadError&) {
    } catch (const std::exception& e) {
        turf::fuzz::unexpected(e);
    }
    return 0;
}
