#include <exception>
#include <iostream>

#include "app/Autopilot.h"
#include "app/GameModules.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveDirectory.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreDump.h"

int main(int argc, char** argv) {
    turf::EngineOptions options;
    if (auto code = turf::parseEngineOptions(argc, argv, options)) {
        return *code;
    }
    try {
        if (options.dumpStore) {
            turf::SqliteStore store(turf::SaveDirectory::create(options.dataDir));
            turf::dumpStore(store, std::cout);
            return 0;
        }
        turf::Engine engine(options, turf::registerGame);
        turf::Autopilot pilot(engine);
        if (options.autopilot) {
            engine.setFrameHook([&pilot](turf::Engine&) { pilot.beforeFrame(); });
        }
        return engine.run();
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
}
