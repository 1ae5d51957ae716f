#pragma once
// Headless scenes with the render module registered, on an 800 × 600 screen.

#include <nlohmann/json.hpp>

#include "platform/render/RenderModule.h"
#include "support/TestWorld.h"

namespace turf::test {

struct RenderTestWorld : TestWorld {
    explicit RenderTestWorld(std::string assetRoot = TURF_TEST_ASSETS)
        : TestWorld({registerRender}, 1, std::move(assetRoot)) {
        runtime.screen().setSize(800, 600);
    }
    Scene& loadObjects(const char* objectsJson) {
        return load(nlohmann::json{{"objects", nlohmann::json::parse(objectsJson)}});
    }
};

} // namespace turf::test
