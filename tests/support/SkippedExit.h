#pragma once
// Test programs that CTest runs as one test, and that skip themselves where the machine
// has no display, GL context or sound output, end with this code when nothing ran but
// skips, so CTest (SKIP_RETURN_CODE) shows a skip instead of a pass.

#include <gtest/gtest.h>

namespace turf::test {

inline constexpr int kSkippedExitCode = 77;

// RUN_ALL_TESTS(), with kSkippedExitCode when every test that was to run skipped.
inline int runAllTestsOrSkip() {
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const bool onlySkips =
        unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count();
    return result == 0 && onlySkips ? kSkippedExitCode : result;
}

} // namespace turf::test
