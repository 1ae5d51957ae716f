#pragma once
// The headless game for the presentation tests: scenes given as a bare object list.

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameWorld.h"

namespace turf::test {

class PresentationWorld : public GameWorld {
public:
    Scene& load(nlohmann::json objects) {
        return GameWorld::load({{"name", "PresentationTest"}, {"objects", std::move(objects)}});
    }
};

} // namespace turf::test
