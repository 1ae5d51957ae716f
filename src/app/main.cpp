/*
 * Turns the command line into one of two runs, printing the store or playing the game, and the
 * outcome into an exit code. The startup files are checked before either run. Failures travel up
 * as exceptions to main, which separates startup errors from internal ones.
 */
#include <exception>
#include <iostream>

#include "app/Autopilot.h"
#include "app/GameModules.h"
#include "platform/base/StartupError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ExitCode.h"
#include "platform/engine/StartupFiles.h"
#include "platform/input/ScriptedInputError.h"
#include "platform/scenefile/SceneLoadError.h"
#include "platform/store/SaveDirectory.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreDump.h"

namespace {

int dumpStore(const turf::EngineOptions& options) {
    // Reads only: a damaged store is reported (exit 2), not mended, so the dump shows the
    // save as it is.
    turf::dumpStore(turf::SqliteStore::readFile(turf::SaveDirectory::create(options.dataDir)), std::cout);
    return turf::exit_code::ok;
}

int play(const turf::EngineOptions& options) {
    turf::Engine engine(options, turf::registerGame);
    // Declared after the engine it refers to, so it is destroyed first; the hook below keeps a
    // reference to it, which stays valid until run() has returned.
    turf::Autopilot pilot(engine);
    if (options.autopilot) {
        engine.setFrameHook([&pilot](turf::Engine&) { pilot.beforeFrame(); });
    }
    return engine.run();
}

int startupFailure(const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return turf::exit_code::startup;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto options = turf::parseEngineOptions(argc, argv);
        // An empty result ends the program as a success, with nothing started.
        if (!options) {
            return turf::exit_code::ok;
        }
        turf::checkStartupFiles(*options);
        return options->dumpStore ? dumpStore(*options) : play(*options);
    } catch (const turf::StartupError& e) {
        return startupFailure(e);
    } catch (const turf::SceneLoadError& e) {
        return startupFailure(e);
    } catch (const turf::ScriptedInputError& e) {
        return startupFailure(e);
    } catch (const std::exception& e) {
        // The three types above are std::exceptions too, so this handler has to stay last or it
        // would report them as internal.
        std::cerr << "internal error: " << e.what() << "\n";
        return turf::exit_code::internal;
    }
}
