/*
 * Looks after the store's SQLite file through its stages: checking it, creating it, setting it
 * aside and rescuing its rows. open() grades a file by a series of tests and returns the
 * connection with the verdict, and salvage() can read through such a connection even when the
 * verdict is bad. createEmpty() and moveAside() work on paths and throw StartupError when the file
 * cannot be put in place or out of the way. Rows become entries through entryOfRow(), which goes
 * by the type column.
 */
#include "platform/store/detail/StoreFile.h"

#include <chrono>
#include <ctime>
#include <map>
#include <set>
#include <system_error>

#include "platform/base/StartupError.h"

namespace turf::store {
namespace {

// A second game instance (or a save-file tool) may hold the file for a moment.
constexpr int kBusyTimeoutMs = 2000;

// Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

struct CheckResult {
    int rc = SQLITE_DONE;
    std::string problem; // the first line of the check that is not "ok"
};

// Steps through the whole check, so `rc` ends as SQLITE_DONE when the check ran to its end,
// whatever it found, and as an error code when it could not. The caller has to look at `rc` before
// `problem`. The quick check skips comparing index contents with the table, which the full one
// does.
CheckResult runCheck(sqlite3* db, StoreFile::Check check) {
    const char* sql = check == StoreFile::Check::Quick ? "PRAGMA quick_check" : "PRAGMA integrity_check";
    sqlite3_stmt* raw = nullptr;
    CheckResult result;
    result.rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    sqlite::StatementPtr statement(raw);
    if (result.rc != SQLITE_OK) {
        return result;
    }
    while ((result.rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string line = sqlite::columnText(raw, 0);
        if (line != "ok" && result.problem.empty()) {
            result.problem = line;
        }
    }
    return result;
}

// A sound database that is not a store (another program's file, or a store table of
// another layout) cannot be read as one either.
bool hasStoreTable(sqlite3* db) {
    // Preparing is enough: SQLite resolves the table and column names then, so a missing one fails
    // here without a row being read.
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM entries LIMIT 0", -1, &raw, nullptr);
    sqlite::StatementPtr statement(raw);
    return rc == SQLITE_OK;
}

// The stamp has 16 characters and no colons, so it fits the buffer and can be part of a file name.
// It counts whole seconds, so two calls may give the same text.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Appends to the full name instead of replacing the extension: "save.db" with "-wal" gives
// "save.db-wal", the name SQLite itself uses.
std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// The journal files SQLite may keep beside a database; they belong with it.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// A file that does not exist is no error here. The companions must go too, because SQLite could
// apply a leftover journal to a new database of the same name.
void removeWithCompanions(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    for (const char* companion : kCompanions) {
        std::filesystem::remove(withSuffix(path, companion), ignored);
    }
}

// `holder` owns the statement and the returned pointer only borrows it. On failure the result is
// null and `holder` stays as it was.
sqlite3_stmt* prepareOrNull(sqlite3* db, const char* sql, sqlite::StatementPtr& holder) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    holder.reset(raw);
    return raw;
}

} // namespace

StoreFile::Opened StoreFile::open(const std::filesystem::path& path, Check check) {
    Opened out;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        out.problem = "a folder stands where the store file should be";
        return out;
    }
    // SQLite accepts a file of zero bytes as an empty database, so it is caught here with a
    // clearer message. For a missing file file_size() sets `error`, and the open below fails
    // instead, as it does not ask for creation.
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        out.problem = "the file is empty";
        return out;
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually returns a handle even when opening fails. It has to be closed, but only after
    // errorText() has read the message from it.
    out.db.reset(raw);
    if (rc != SQLITE_OK) {
        out.problem = sqlite::errorText(raw, rc);
        out.db.reset();
        return out;
    }
    // Has to be set before the check, which is the first real read of the file; opening alone does
    // not show whether it is a database.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    const CheckResult result = runCheck(raw, check);
    // Being busy says nothing about the file's condition, so this case comes first and keeps a
    // locked store from being graded as damaged. Branches that set no health leave it at Damaged.
    if (isBusy(result.rc)) {
        out.health = Health::Locked;
        out.problem = sqlite::errorText(raw, result.rc);
    } else if (result.rc != SQLITE_DONE) {
        out.problem = sqlite::errorText(raw, result.rc);
    } else if (!result.problem.empty()) {
        out.problem = "it failed its integrity check (" + result.problem + ")";
    } else if (!hasStoreTable(raw)) {
        out.problem = "it is a database without the store's table";
    } else {
        out.health = Health::Sound;
    }
    return out;
}

void StoreFile::createEmpty(const std::filesystem::path& path) {
    const std::filesystem::path fresh = withSuffix(path, ".new");
    removeWithCompanions(fresh); // left by a crash during an earlier attempt
    std::string problem;
    {
        // This block closes the database before the rename below, so SQLite no longer has the file
        // open under its temporary name.
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite::DatabasePtr db(raw);
        if (rc != SQLITE_OK) {
            problem = sqlite::errorText(raw, rc);
        } else if (sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
            problem = sqlite::errorText(raw, SQLITE_ERROR);
        }
    }
    std::error_code error;
    if (problem.empty()) {
        // The temporary file lies in the same folder, so the rename stays within one file system
        // and replaces whatever file has the real name in one step.
        std::filesystem::rename(fresh, path, error);
        problem = error ? error.message() : "";
    }
    if (!problem.empty()) {
        removeWithCompanions(fresh);
        throw StartupError("cannot create the store " + path.string() + ": " + problem);
    }
}

std::filesystem::path StoreFile::moveAside(const std::filesystem::path& path) {
    const std::string stamp = utcStamp();
    std::filesystem::path copy = withSuffix(path, ".damaged-" + stamp);
    // Counts on from 2 when the name is taken: a second copy within the same second ends in "-2",
    // a third in "-3".
    for (int n = 2; std::filesystem::exists(copy); ++n) {
        copy = withSuffix(path, ".damaged-" + stamp + "-" + std::to_string(n));
    }
    std::error_code error;
    std::filesystem::rename(path, copy, error);
    if (error) {
        throw StartupError("the store " + path.string() +
                           " is damaged and cannot be moved aside: " + error.message());
    }
    // SQLite finds a journal by the database's name, so each follows the new one: "save.db-wal"
    // becomes "save.db.damaged-<stamp>-wal".
    for (const char* companion : kCompanions) {
        if (std::filesystem::exists(withSuffix(path, companion), error)) {
            std::filesystem::rename(withSuffix(path, companion), withSuffix(copy, companion), error);
        }
    }
    return copy;
}

// Expects the column order of kAllSql: 0 is the key, 1 the type, 2 the value. The schema allows
// only the three known types, but a damaged row may hold something else.
std::optional<KeyValueStore::Entry> StoreFile::entryOfRow(sqlite3_stmt* row) {
    const std::string type = sqlite::columnText(row, 1);
    KeyValueStore::Entry e;
    e.key = sqlite::columnText(row, 0);
    if (type == typeName(KeyValueStore::Type::Int)) {
        e.type = KeyValueStore::Type::Int;
        e.value = sqlite3_column_int(row, 2);
    } else if (type == typeName(KeyValueStore::Type::Float)) {
        e.type = KeyValueStore::Type::Float;
        e.value = sqlite::columnFloat(row, 2);
    } else if (type == typeName(KeyValueStore::Type::String)) {
        e.type = KeyValueStore::Type::String;
        e.value = sqlite::columnText(row, 2);
    } else {
        return std::nullopt;
    }
    return e;
}

// Works in two passes. If the scan reads A and B and then fails, while the index lists A to D and
// only C can be looked up, the result is three entries with `found` at 4. A null handle gives no
// entries and a count of 0.
StoreFile::Salvage StoreFile::salvage(sqlite3* db) {
    Salvage out;
    if (db == nullptr) {
        return out;
    }
    std::map<std::string, KeyValueStore::Entry> kept;
    std::set<std::string> seen;
    sqlite::StatementPtr scan, keys, lookup;
    // The table in its own order; a damaged page ends the scan.
    if (sqlite3_stmt* s = prepareOrNull(db, "SELECT key, type, value FROM entries NOT INDEXED", scan)) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Noted before the row is decoded, so a key whose entry is unusable still counts as
            // found.
            seen.insert(sqlite::columnText(s, 0));
            if (auto e = entryOfRow(s)) {
                kept.emplace(e->key, std::move(*e));
            }
        }
    }
    // The key index may list rows beyond the damaged page; each is looked up on its own.
    if (sqlite3_stmt* s =
            prepareOrNull(db, "SELECT key FROM entries INDEXED BY sqlite_autoindex_entries_1", keys)) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            seen.insert(sqlite::columnText(s, 0));
        }
    }
    sqlite3_stmt* one = prepareOrNull(db, "SELECT key, type, value FROM entries WHERE key = ?1", lookup);
    for (const std::string& key : seen) {
        // A row from the scan is kept as it is. Without the lookup statement the scan's rows are
        // the whole result.
        if (one == nullptr || kept.contains(key)) {
            continue;
        }
        // Made anew for each key, because the statement must be reset before it can be bound
        // again. The bound text stays valid, as `key` refers to a string inside `seen`.
        sqlite::StatementUse use(one);
        if (use.bind(1, key).step() == SQLITE_ROW) {
            if (auto e = entryOfRow(one)) {
                kept.emplace(key, std::move(*e));
            }
        }
    }
    out.found = seen.size();
    // The map hands the entries over sorted by key, one for each key.
    for (auto& [key, entry] : kept) {
        out.entries.push_back(std::move(entry));
    }
    return out;
}

} // namespace turf::store
