// Runs the app tests: <test binary> [gtest flags] <turf executable> <asset folder>.
#include <iostream>

#include <gtest/gtest.h>

#include "SandboxSupport.h"
#include "support/SkippedExit.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " [gtest flags] TURF_EXECUTABLE ASSET_FOLDER\n";
        return 2;
    }
    turf::apptest::paths() = {argv[1], argv[2]};
    return turf::test::runAllTestsOrSkip();
}
