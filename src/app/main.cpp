#include <exception>
#include <iostream>

#include "app/GameModules.h"
#include "platform/engine/Engine.h"

int main(int argc, char** argv) {
    turf::EngineOptions options;
    if (auto code = turf::parseEngineOptions(argc, argv, options)) {
        return *code;
    }
    try {
        turf::Engine engine(options, turf::registerGame);
        return engine.run();
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
}
