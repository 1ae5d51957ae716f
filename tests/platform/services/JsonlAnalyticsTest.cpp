/*
 * Checks the analytics log through the file itself: a service is opened on a temporary directory,
 * events are reported, and the fixture reads analytics.jsonl back as plain lines. Exact text
 * comparison pins the record layout, while parsing with nlohmann::json shows that a line is valid
 * JSON. The last test covers a directory that does not exist.
 */
#include "platform/services/JsonlAnalytics.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace turf {
namespace {

class JsonlAnalyticsTest : public ::testing::Test {
protected:
    // Opens the file afresh on each call, so it sees what has reached the file by then. A missing
    // file gives an empty vector, which the size assertions report.
    std::vector<std::string> lines() const {
        std::ifstream in(dir.path() / "analytics.jsonl");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            out.push_back(line);
        }
        return out;
    }

    test::TempDir dir;
};

TEST_F(JsonlAnalyticsTest, EachReportIsOneLineWrittenAtOnce) {
    JsonlAnalytics analytics(dir.path());
    AnalyticsService::Parameters parameters{{"whatCount", "3"}, {"How", "Reward"}};
    analytics.report("Death", parameters);
    // The caller empties its map right after the call, as the event manager does.
    parameters.clear();
    analytics.report("AdInitSceneLoaded");

    // Read while the service is still open: every line must already be on disk.
    const auto written = lines();
    ASSERT_EQ(written.size(), 2u);
    // The parameters are given as whatCount, How but expected in byte order, 'H' before 'w'.
    EXPECT_EQ(written[0], R"({"event": "Death", "params": {"How": "Reward", "whatCount": "3"}})");
    EXPECT_EQ(written[1], R"({"event": "AdInitSceneLoaded", "params": {}})");
    EXPECT_EQ(nlohmann::json::parse(written[0])["params"]["whatCount"], "3");
    EXPECT_TRUE(nlohmann::json::parse(written[1])["params"].empty());
}

TEST_F(JsonlAnalyticsTest, TextIsEscapedAndAnotherRunAppends) {
    {
        // The inner scope closes this service before the next opens the same file, so two lines
        // afterwards mean it was not truncated.
        JsonlAnalytics analytics(dir.path());
        analytics.report("OpenLink", {{"WhatLink", "AnotherGameInWall, \"Quoted\"\n"}});
    }
    JsonlAnalytics again(dir.path());
    again.report("Minute", {{"whatMinute", "2"}});

    const auto written = lines();
    ASSERT_EQ(written.size(), 2u);
    // A raw newline in the text would have split this record and made the line count 3.
    EXPECT_EQ(nlohmann::json::parse(written[0])["params"]["WhatLink"], "AnotherGameInWall, \"Quoted\"\n");
    EXPECT_EQ(written[1], R"({"event": "Minute", "params": {"whatMinute": "2"}})");
}

TEST_F(JsonlAnalyticsTest, OpeningFailureNamesTheFile) {
    const auto missing = dir.path() / "missing";
    try {
        JsonlAnalytics analytics(missing);
        ADD_FAILURE() << "opened a file in " << missing;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((missing / "analytics.jsonl").string()), std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace turf
