/*
 * Checks how game events turn into analytics reports, stored counters and log lines. The first
 * test calls the event manager directly in its three forms: name and counter, name with a
 * parameter, and name alone. The second lets a loaded scene run frame by frame and watches the
 * minute report. Both read results back through the test world's recorded reports.
 */
#include "game/services/AnalyticsEventManager.h"

#include <gtest/gtest.h>

#include "game/services/ServicesModule.h"
#include "game/services/TimeEvents.h"
#include "platform/base/Log.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// The second argument names the stored counter when no value follows it, and the parameter when
// one does. Two counted calls give "1" and "2" and leave 2 in the store.
TEST(AnalyticsEvents, ACountedEventStartsAtOneAndEachReportCarriesOnlyItsOwnParameter) {
    test::TestWorld world;
    test::LogCapture log;
    AnalyticsEventManager::OnEvent("HoodIsCathched", "CathchedHoodCounter");
    AnalyticsEventManager::OnEvent("HoodIsCathched", "CathchedHoodCounter");
    AnalyticsEventManager::OnEvent("OpenLink", "WhatLink", "Discord");
    AnalyticsEventManager::OnEvent("AdInitSceneLoaded");

    const auto& r = world.analytics.reports();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].parameters, (AnalyticsService::Parameters{{"whatCount", "1"}}));
    EXPECT_EQ(r[1].parameters, (AnalyticsService::Parameters{{"whatCount", "2"}}));
    EXPECT_EQ(r[2].parameters, (AnalyticsService::Parameters{{"WhatLink", "Discord"}}));
    EXPECT_TRUE(r[3].parameters.empty());
    EXPECT_EQ(world.store.getInt("CathchedHoodCounter"), 2);
    // The log line joins event, parameter and value with commas; without a parameter only the
    // event name remains.
    EXPECT_EQ(log.at(log::Level::Info),
              (std::vector<std::string>{"HoodIsCathched, whatCount, 1", "HoodIsCathched, whatCount, 2",
                                        "OpenLink, WhatLink, Discord", "AdInitSceneLoaded"}));
}

TEST(AnalyticsEvents, MinuteEventsComeOnTheFirstFrameAfterSixtySecondsAndKeepCountingAcrossRuns) {
    log::setMuted(true);
    test::TestWorld world{{registerGameServices}};
    world.store.setInt("WhatMinute", 1); // one minute played in an earlier run
    world.load(
        nlohmann::json::parse(R"({"objects": [{"name": "T", "components": [{"type": "TimeEvents"}]}]})"));
    // 240 frames of 0.25 s make exactly 60 s, as 0.25 adds up without rounding. The report follows
    // on frame 241.
    for (int i = 0; i < 240; ++i) {
        world.frame(0.25f);
    }
    EXPECT_TRUE(world.analytics.reports().empty()) << "the counter only reaches 60 during the 240th frame";
    world.frame(0.25f);
    ASSERT_EQ(world.analytics.reports().size(), 1u);
    EXPECT_EQ(world.analytics.reports()[0].event, "Minute");
    // The count goes on from the stored 1, so this minute is number 2.
    EXPECT_EQ(world.analytics.reports()[0].parameters.at("whatMinute"), "2");
    log::setMuted(false);
}

} // namespace
} // namespace turf
