// What opening the store does with a file that is not a sound store: damaged pages, a
// file of another kind, an empty file, a file another program has locked, a file that
// cannot be written.
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/base/Log.h"
#include "platform/base/StartupError.h"
#include "platform/store/SaveLock.h"
#include "platform/store/SqliteStore.h"
#include "support/TempDir.h"

namespace turf {
namespace {

namespace fs = std::filesystem;

// The whole file comes back as one string, so two reads can be compared byte for byte. A file that
// cannot be opened gives an empty string rather than an error.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for output empties whatever the file held. The unnamed stream is destroyed at the end of
// the statement, which flushes and closes the file before anyone reads it.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Enough entries for many pages of table data, written in one transaction.
std::map<std::string, std::string> fillStore(const fs::path& dir) {
    // The unnamed store is destroyed at the semicolon, before the raw connection below opens the
    // same file.
    SqliteStore{dir}; // the file and its table, as the game makes them
    std::map<std::string, std::string> written;
    sqlite3* db = nullptr;
    sqlite3_open((dir / SqliteStore::kFileName).c_str(), &db);
    // Without this, each INSERT would be a transaction of its own, 120 commits instead of one.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < 120; ++i) {
        const std::string key = "CatchedHood" + std::to_string(1000 + i);
        // The letter repeats every 26 entries, so i = 10, 36, 62, 88 and 114 give values made of
        // 'k'. spoilAPage finds pages of rows by that run of 600.
        written[key] = std::string(600, static_cast<char>('a' + i % 26));
        // Keys and values hold only letters and digits, so they need no escaping inside the SQL
        // literals.
        const std::string sql =
            "INSERT INTO entries VALUES ('" + key + "', 'string', '" + written[key] + "')";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return written;
}

// Overwrites a page of table rows in the middle of the file (one holding values, not
// only keys of the index).
void spoilAPage(const fs::path& file) {
    std::string bytes = readBytes(file);
    // SQLite's default page size; the scan relies on the file using it.
    const std::size_t page = 4096;
    std::vector<std::size_t> rowPages;
    // The first page holds SQLite's file header and the schema. Skipping it leaves a file that is
    // still recognised as a database.
    for (std::size_t at = page; at + page <= bytes.size(); at += page) {
        // The search runs on to the end of the file, so the bound drops hits in later pages. A
        // miss gives npos, the largest size_t, which fails the comparison too.
        if (bytes.find(std::string(600, 'k'), at) < at + page) {
            rowPages.push_back(at);
        }
    }
    // An empty list would make the index below invalid. A failed ASSERT returns from this helper
    // only, not from the test that called it.
    ASSERT_FALSE(rowPages.empty());
    // The filler is exactly one page long, so the file size and the offsets of the other pages
    // stay as they were. With five candidates, index 2 is taken.
    bytes.replace(rowPages[rowPages.size() / 2], page, std::string(page, '\x5a'));
    writeBytes(file, bytes);
}

// Holds the store's file with a write lock from another connection, as a save tool might.
class ForeignLock {
public:
    // EXCLUSIVE takes the lock at once instead of at the first write. Nothing commits, so the lock
    // lasts as long as this object.
    explicit ForeignLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    // Closing the connection rolls the open transaction back, which releases the lock.
    ~ForeignLock() { sqlite3_close(db_); }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// File permissions bind the superuser only through another file-system user id.
class AsOrdinaryUser {
public:
    // On Linux, moving the file-system user id away from 0 also drops the capabilities that
    // override permission bits. For a user who is not root the object does nothing.
    AsOrdinaryUser() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_) {
            ::setfsuid(65534);
            ::setfsgid(65534);
        }
    }
    ~AsOrdinaryUser() {
        if (wasRoot_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    // A copy's destructor would bring the superuser's rights back while the original was still in
    // use.
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool wasRoot_;
};

// Mended opens a fresh store and keeps the bad file as a copy, Refused throws StartupError, and
// KeptReadOnly opens for reading while writes fail. The last two leave the file's bytes unchanged.
enum class Outcome { Mended, Refused, KeptReadOnly };

// The name also selects how the test prepares the file, so its text must match the comparisons in
// the test body exactly.
struct BadStore {
    const char* name;
    Outcome outcome;
    const char* says; // in the error, or in the reason writes fail
};

class StoreDamageTest : public ::testing::TestWithParam<BadStore> {
protected:
    void SetUp() override { log::setMuted(true); }
    // The folder gets its write permission back here, before the fixture's members are destroyed,
    // so that the temporary folder can be removed.
    void TearDown() override {
        ::chmod(dir.path().c_str(), 0755);
        log::setMuted(false);
    }
    fs::path file() const { return dir.path() / SqliteStore::kFileName; }

    test::TempDir dir;
};

// GoogleTest calls this to print the parameter; without it, it would show the raw bytes of the
// struct.
void PrintTo(const BadStore& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(StoreDamageTest, IsMendedRefusedOrKeptForReading) {
    const BadStore& c = GetParam();
    const std::string name = c.name;
    std::map<std::string, std::string> written;
    if (name == "damaged pages" || name == "locked" || name == "read-only") {
        written = fillStore(dir.path());
    }
    if (name == "damaged pages") {
        spoilAPage(file());
    } else if (name == "not a database") {
        writeBytes(file(), "Money=250\nTutorialDone=1\n" + std::string(4000, '#'));
    } else if (name == "empty file") {
        writeBytes(file(), "");
    } else if (name == "read-only") {
        ::chmod(file().c_str(), 0444);
        ::chmod(dir.path().c_str(), 0555);
    }
    // Read after the damage is done and before the store opens, so it is exactly what the
    // constructor will meet.
    const std::string before = readBytes(file());

    // The lock and the user switch are declared before the store, so they are destroyed after it
    // and hold for its whole life.
    std::unique_ptr<ForeignLock> lock;
    if (name == "locked") {
        lock = std::make_unique<ForeignLock>(file());
    }
    std::unique_ptr<AsOrdinaryUser> user;
    if (name == "read-only") {
        user = std::make_unique<AsOrdinaryUser>();
    }
    std::unique_ptr<SqliteStore> store;
    try {
        store = std::make_unique<SqliteStore>(dir.path());
    } catch (const StartupError& e) {
        EXPECT_EQ(c.outcome, Outcome::Refused) << e.what();
        EXPECT_NE(std::string(e.what()).find(file().string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        EXPECT_EQ(readBytes(file()), before) << "a refused store was changed";
        return;
    }
    // Getting here means that the constructor did not throw.
    ASSERT_NE(c.outcome, Outcome::Refused) << "opened a store another program holds";

    if (c.outcome == Outcome::KeptReadOnly) {
        EXPECT_FALSE(store->recovery());
        EXPECT_NE(store->writeProblem().find(c.says), std::string::npos) << store->writeProblem();
        int told = 0;
        store->onWriteProblem([&told](const std::string&) { ++told; });
        store->setInt("DeathCounter", 4);
        store->setInt("DeathCounter", 5);
        EXPECT_EQ(told, 1) << "the player is told once";
        // The count stays at 120, so the two failed writes to DeathCounter do not show up among
        // the entries either.
        EXPECT_EQ(store->entries().size(), written.size()) << "what was saved can still be read";
        EXPECT_EQ(readBytes(file()), before);
        return;
    }

    // Only the Mended cases come this far. The assertion also guards the dereference on the next
    // line.
    ASSERT_TRUE(store->recovery());
    const SqliteStore::Recovery& r = *store->recovery();
    EXPECT_NE(r.reason.find(c.says), std::string::npos) << r.reason;
    EXPECT_EQ(r.copy.parent_path(), dir.path());
    EXPECT_EQ(r.copy.filename().string().rfind("store.sqlite.damaged-", 0), 0u) << r.copy;
    EXPECT_EQ(readBytes(r.copy), before) << "the copy keeps the damaged file as it was";
    EXPECT_LE(r.recovered, r.found);
    const auto kept = store->entries();
    EXPECT_EQ(kept.size(), r.recovered);
    for (const auto& e : kept) {
        // A key that was never written makes at() throw, and a value that is no string makes
        // std::get throw, so invented entries fail the test as well.
        EXPECT_EQ(std::get<std::string>(e.value), written.at(e.key)) << e.key;
    }
    if (name == "damaged pages") {
        EXPECT_EQ(r.found, written.size()) << "the key index still lists every entry";
        // Of 120 entries, between 61 and 119 must survive: the spoiled page costs some rows, but
        // not most of them.
        EXPECT_GT(r.recovered, written.size() / 2);
        EXPECT_LT(r.recovered, written.size());
    } else {
        // With nothing found, the checks above force recovered and the entry count to zero, so the
        // new store starts empty.
        EXPECT_EQ(r.found, 0u);
    }
    // The fresh store is sound and takes writes.
    EXPECT_TRUE(store->writeProblem().empty()) << store->writeProblem();
    store->setInt("DeathCounter", 1);
    // The store is closed first, so the count below comes from the file. DeathCounter is not among
    // the filled keys and adds exactly one entry.
    store.reset();
    const auto reread = SqliteStore::readFile(dir.path());
    EXPECT_EQ(reread.size(), kept.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(BadStores, StoreDamageTest,
                         ::testing::Values(BadStore{"damaged pages", Outcome::Mended, "malformed"},
                                           BadStore{"not a database", Outcome::Mended, "not a database"},
                                           BadStore{"empty file", Outcome::Mended, "empty"},
                                           BadStore{"locked", Outcome::Refused, "locked"},
                                           BadStore{"read-only", Outcome::KeptReadOnly, "read-only"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here: "not
                             // a database" becomes not_a_database and "read-only" becomes
                             // readonly.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::erase(name, '-');
                             return name;
                         });

TEST(StoreDump, ADamagedStoreIsRefusedWithTheReasonAndLeftAsItIs) {
    test::TempDir dir;
    log::setMuted(true);
    const fs::path file = dir.path() / SqliteStore::kFileName;
    writeBytes(file, "not a store at all, just text that is long enough to be taken for a file header");
    try {
        SqliteStore::readFile(dir.path());
        ADD_FAILURE() << "read a damaged store";
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
    }
    // One directory entry means that only the file written above is there, with no copy and no
    // side file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "reading moved or made files";
    EXPECT_TRUE(SqliteStore::readFile(dir.path() / "nothing-here").empty()) << "no store reads as empty";
    log::setMuted(false);
}

// The inner block ends the first lock's life, so the last line can take the same folder again.
// While the first lives, the second constructor must throw.
TEST(SaveLock, ASecondHolderOfTheSameFolderIsRefusedUntilTheFirstLetsGo) {
    test::TempDir dir;
    {
        SaveLock first(dir.path());
        try {
            SaveLock second(dir.path());
            ADD_FAILURE() << "two holders of one save folder";
        } catch (const StartupError& e) {
            EXPECT_NE(std::string(e.what()).find("another copy of the game"), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(SaveLock again(dir.path()));
}

} // namespace
} // namespace turf
