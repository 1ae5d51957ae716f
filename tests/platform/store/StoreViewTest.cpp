/*
 * Checks a view that sits in front of another store, reads what that store already holds and
 * passes each write on immediately. A second connection to the same SQLite file shows that nothing
 * waits for a close. Listeners, for one key or for all, are called after writes that change
 * something, and the set of listeners may change while they are being called.
 */
#include "platform/store/StoreView.h"

#include <gtest/gtest.h>

#include "platform/store/SqliteStore.h"
#include "support/TempDir.h"

namespace turf {
namespace {

class StoreViewTest : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(StoreViewTest, StartsWithWhatIsSavedAndSavesEveryWriteAtOnce) {
    {
        SqliteStore disk(dir.path());
        disk.setFloat("Sensitivity", 1.5f);
        disk.setInt("Doomed", 1);
    }
    // The first store is gone by now, so the value can only come from the file.
    SqliteStore disk(dir.path());
    StoreView view(disk);
    EXPECT_EQ(view.getFloat("Sensitivity"), 1.5f);
    view.setString("Language", "de");
    view.deleteKey("Doomed");
    view.setInt("Money", 3);
    // What another reader of the file sees, without closing anything first.
    SqliteStore other(dir.path());
    EXPECT_EQ(other.getString("Language"), "de");
    EXPECT_FALSE(other.hasKey("Doomed"));
    EXPECT_EQ(other.getInt("Money"), 3);
    view.deleteAll();
    // This connection was opened before deleteAll and still sees the result, so its reads follow
    // the file and not a snapshot.
    EXPECT_TRUE(other.entries().empty());
    EXPECT_TRUE(view.entries().empty());
}

TEST_F(StoreViewTest, ListenersHearOnlyRealChangesOfTheirKey) {
    MemoryStore disk;
    disk.setFloat("Sensitivity", 1.0f);
    disk.setInt("Money", 5);
    StoreView view(disk);
    std::vector<std::string> heard;
    view.watch("Sensitivity", [&](const std::string& key) { heard.push_back("one " + key); });
    view.watchAll([&](const std::string& key) { heard.push_back("all " + key); });

    struct Case {
        const char* what;
        std::function<void()> write;
        std::vector<std::string> heard;
    };
    // The cases share one view and run in order, each starting from what the last one left.
    // Sensitivity is already deleted when deleteAll runs, so only Money is reported then.
    const std::vector<Case> cases = {
        {"the same value again", [&] { view.setFloat("Sensitivity", 1.0f); }, {}},
        {"a new value", [&] { view.setFloat("Sensitivity", 2.5f); }, {"one Sensitivity", "all Sensitivity"}},
        {"the same number as another type",
         [&] { view.setInt("Sensitivity", 2); },
         {"one Sensitivity", "all Sensitivity"}},
        {"another key", [&] { view.setInt("Money", 6); }, {"all Money"}},
        {"deleting an absent key", [&] { view.deleteKey("Absent"); }, {}},
        {"deleting it", [&] { view.deleteKey("Sensitivity"); }, {"one Sensitivity", "all Sensitivity"}},
        {"deleting everything", [&] { view.deleteAll(); }, {"all Money"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.write();
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(StoreViewTest, AListenerRemovedDuringANotificationIsNotCalledLaterInIt) {
    MemoryStore disk;
    StoreView view(disk);
    std::vector<std::string> heard;
    // Captured by reference, because the first listener is registered before this id exists. It is
    // filled in before the write that triggers the listeners.
    StoreView::WatchId second = 0;
    view.watch("Money", [&](const std::string&) {
        heard.push_back("first");
        view.unwatch(second);
        view.watch("Money", [&](const std::string&) { heard.push_back("added"); });
    });
    second = view.watch("Money", [&](const std::string&) { heard.push_back("second"); });
    view.setInt("Money", 1);
    // Neither the removed listener nor the one added during the call is heard in this round.
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

} // namespace
} // namespace turf
