/*
 * Runs the program's GoogleTest tests, exiting with 77 if all skipped.
 */
#include "support/SkippedExit.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return turf::test::runAllTestsOrSkip();
}
