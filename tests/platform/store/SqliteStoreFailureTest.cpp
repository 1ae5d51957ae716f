// The store on disk when another connection holds the file or a write is refused: what
// the game sees is a write that waits its turn, or an error line naming the key.
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/store/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace turf {
namespace {

// A second connection to the store's file, as a second game instance or a save tool has.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    void exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string reason = message != nullptr ? message : "?";
            sqlite3_free(message);
            throw std::runtime_error(std::string(sql) + ": " + reason);
        }
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(SqliteStoreContention, AWriteWaitsForAnotherConnectionsLockAndThenLands) {
    test::TempDir dir;
    SqliteStore store(dir.path());
    OtherConnection other(store.path());
    other.exec("BEGIN EXCLUSIVE");

    std::atomic<bool> writing{false};
    std::atomic<bool> released{false};
    std::thread holder([&] {
        while (!writing) {
            std::this_thread::yield();
        }
        // Long enough for the write to meet the lock, well inside the store's patience.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        released = true;
        other.exec("COMMIT");
    });
    test::LogCapture log;
    writing = true;
    store.setInt("AlliasBuyed", 2);
    const bool returnedAfterRelease = released;
    holder.join();

    EXPECT_TRUE(returnedAfterRelease) << "the write gave up while the lock was held";
    EXPECT_EQ(store.getInt("AlliasBuyed"), 2);
    EXPECT_EQ(log.complaints(), std::vector<std::string>{});
}

// A trigger planted by the other connection refuses every change to "Money", the way a
// full disk or a damaged file refuses a write, while other keys still go through.
TEST(SqliteStoreFailure, ARefusedWriteIsAnErrorNamingTheKeyAndTheStoreCarriesOn) {
    test::TempDir dir;
    SqliteStore store(dir.path());
    store.setFloat("Money", 40.0f);
    OtherConnection other(store.path());
    other.exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON entries WHEN NEW.key = 'Money' "
               "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"
               "CREATE TRIGGER refuse_delete BEFORE DELETE ON entries WHEN OLD.key = 'Money' "
               "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"setInt",
         [&] {
             store.setInt("Money", 1);
         }},
        {"setFloat",
         [&] {
             store.setFloat("Money", 99.5f);
         }},
        {"setString",
         [&] {
             store.setString("Money", "lots");
         }},
        {"deleteKey",
         [&] {
             store.deleteKey("Money");
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.change();
        const auto errors = log.at(log::Level::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"Money\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(store.path().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("refused by the test"), std::string::npos) << errors[0];
        EXPECT_EQ(store.getFloat("Money"), 40.0f) << "the old value is still there";
    }

    store.setInt("DeathCounter", 3);
    EXPECT_EQ(store.getInt("DeathCounter"), 3);
}

} // namespace
} // namespace turf
