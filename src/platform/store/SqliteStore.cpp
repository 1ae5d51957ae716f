/*
 * Keeps the entries in one SQLite file and serves them through prepared statements held by
 * Connection. The constructor creates a missing file, opens and checks it, sends an unsound one
 * through recover(), and last probes whether it can be written. After that, reads go through
 * fetch() or list(), and writes through run(), which reports a failure to writeFailed().
 * readFile() takes its own route with a connection of its own and refuses a damaged file instead
 * of mending it.
 */
#include "platform/store/SqliteStore.h"

#include <optional>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/StartupError.h"
#include "platform/store/detail/SqliteStatement.h"
#include "platform/store/detail/StoreFile.h"

namespace turf {
namespace {

using sqlite::StatementPtr;
using sqlite::StatementUse;
using store::StoreFile;

constexpr const char* kHasSql = "SELECT 1 FROM entries WHERE key = ?1";
// The type is part of the match, so a key holding another type gives no row and the getter returns
// its default.
constexpr const char* kGetSql = "SELECT value FROM entries WHERE key = ?1 AND type = ?2";
// Replaces the type along with the value, so setFloat on a key that held an int leaves it a float.
constexpr const char* kPutSql = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kRemoveSql = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kClearSql = "DELETE FROM entries";

// Shared by the constructor, the write probe and readFile(); `reason` is the text of the failure
// that showed the lock.
StartupError lockedError(const std::filesystem::path& path, const std::string& reason) {
    return StartupError("the store " + path.string() + " is locked by another program (" + reason +
                        "); is another copy of the game running?");
}

} // namespace

// The open database with its statements. The store uses a full set; readFile() fills in only the
// path, the database and `all`, which is enough for list().
struct SqliteStore::Connection {
    std::string path;
    // Declared before the statements so that it is closed after they are finalized.
    sqlite::DatabasePtr db;
    StatementPtr has, get, put, remove, clear, all;
    // Must be set before run() can fail, since calling an empty std::function throws.
    std::function<void(const std::string&)> onWriteFailure;

    // Null when the statement cannot be made (a store table of another layout).
    StatementPtr prepare(const char* sql) const {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        // Owned before the result is looked at, so that both ways out release it.
        StatementPtr statement(raw);
        return rc == SQLITE_OK ? std::move(statement) : nullptr;
    }
    // Also serves as the layout check: a statement naming a missing table or column cannot be
    // prepared, and the constructor then treats the file as one to recover.
    bool prepareAll() {
        has = prepare(kHasSql);
        get = prepare(kGetSql);
        put = prepare(kPutSql);
        remove = prepare(kRemoveSql);
        clear = prepare(kClearSql);
        all = prepare(store::kAllSql);
        return has && get && put && remove && clear && all;
    }

    // Why this store cannot be written, found with a write that is rolled back; empty
    // when it can. Throws StartupError when another program holds the file.
    std::string writeProbe() const {
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            return "the store " + path + " is read-only";
        }
        // BEGIN IMMEDIATE asks for the write lock at once, so another program's lock shows here
        // and not at the first save. The insert then tries the real table.
        const char* steps[] = {"BEGIN IMMEDIATE",
                               "INSERT OR REPLACE INTO entries (key, type, value) VALUES ('', 'int', 0)"};
        std::string problem;
        for (const char* sql : steps) {
            const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
            // The low byte is the primary code, so extended forms count too: SQLITE_BUSY_SNAPSHOT
            // is 517, and 517 & 0xff is 5, SQLITE_BUSY.
            if ((rc & 0xff) == SQLITE_BUSY) {
                throw lockedError(path, sqlite3_errmsg(db.get()));
            }
            if (rc != SQLITE_OK) {
                // The message is copied before the ROLLBACK below, which would replace SQLite's
                // last error.
                problem = "the store " + path + " cannot be written: " + sqlite3_errmsg(db.get());
                break;
            }
        }
        // Also runs when BEGIN itself failed; it then has nothing to undo, and its result does not
        // matter.
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }

    std::string failureText(std::string_view action, std::string_view key, int rc) const {
        std::string line = "store " + path + ": cannot " + std::string(action);
        if (!key.empty()) {
            line += " \"" + std::string(key) + "\"";
        }
        // A row is not an error to SQLite, so its message would not explain the failure and a text
        // of our own stands in.
        return line + ": " + (rc == SQLITE_ROW ? "unexpected result row" : sqlite3_errmsg(db.get()));
    }

    // Runs a statement that returns no rows; false (logged) when it fails.
    bool run(StatementUse& use, std::string_view action, std::string_view key) const {
        const int rc = use.step();
        if (rc == SQLITE_DONE) {
            return true;
        }
        const std::string line = failureText(action, key, rc);
        log::error(line);
        onWriteFailure(sqlite3_errmsg(db.get()));
        return false;
    }

    // Steps a query expected to give at most one row; false when it gives none or fails.
    bool fetch(StatementUse& use, std::string_view key) const {
        // On true the row is still current in `use`, so the caller must read its column before
        // `use` goes away. SQLITE_DONE just means no such entry and is not logged.
        const int rc = use.step();
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            log::error(failureText("read", key, rc));
        }
        return false;
    }

    // The type name stored here must be the one the getters bind, or the value would never be
    // found again. Failures are not returned: run() logs them and passes them on.
    template <class T> void write(const std::string& key, KeyValueStore::Type type, const T& value) const {
        StatementUse use(put.get());
        use.bind(1, key).bind(2, typeName(type)).bind(3, value);
        run(use, "write", key);
    }

    // Every entry in key order; `failed` tells whether the listing stopped early.
    std::vector<KeyValueStore::Entry> list(bool& failed) const {
        std::vector<KeyValueStore::Entry> out;
        StatementUse use(all.get());
        int rc = SQLITE_OK;
        while ((rc = use.step()) == SQLITE_ROW) {
            // A row of unknown type is skipped with a warning and does not count as a failure.
            if (auto e = StoreFile::entryOfRow(use.statement())) {
                out.push_back(std::move(*e));
            } else {
                log::warning("store " + path + ": skipping \"" + sqlite::columnText(use.statement(), 0) +
                             "\" of unknown type");
            }
        }
        // The loop ends on SQLITE_DONE or on an error; after an error `out` still holds the rows
        // read so far.
        failed = rc != SQLITE_DONE;
        if (failed) {
            log::error(failureText("list the keys", {}, rc));
        }
        return out;
    }
};

SqliteStore::SqliteStore(const std::filesystem::path& directory)
    : path_(directory / kFileName), connection_(std::make_unique<Connection>()) {
    connection_->path = path_.string();
    // Capturing `this` is sound because the store can be neither copied nor moved.
    connection_->onWriteFailure = [this](const std::string& reason) {
        writeFailed("the store " + path_.string() + " cannot be written: " + reason);
    };
    std::error_code error;
    // symlink_status does not follow links, so a link to a missing target counts as present and is
    // left for open() to judge.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, error))) {
        StoreFile::createEmpty(path_);
    }
    StoreFile::Opened opened = StoreFile::open(path_, StoreFile::Check::Quick);
    // Tested before anything else, because recover() would move aside a file that another program
    // is using.
    if (opened.health == StoreFile::Health::Locked) {
        throw lockedError(path_, opened.problem);
    }
    connection_->db = std::move(opened.db);
    // The connection owns the database even when it is unsound, as recover() reads from it.
    // prepareAll() runs only on a sound file.
    if (opened.health != StoreFile::Health::Sound || !connection_->prepareAll()) {
        recover(opened.health != StoreFile::Health::Sound ? opened.problem
                                                          : "its table has an unexpected layout");
    }
    // Comes after any recovery, so a fresh store is probed as well. No handler can be set yet;
    // onWriteProblem() hands the text over later.
    writeProblem_ = connection_->writeProbe();
    if (!writeProblem_.empty()) {
        log::warning(writeProblem_);
    }
}

SqliteStore::~SqliteStore() = default;

// The order matters: salvage needs the old database open, the move needs it closed, and the new
// file takes the path only once the old one has left it.
void SqliteStore::recover(const std::string& reason) {
    Connection& c = *connection_;
    const StoreFile::Salvage salvage = StoreFile::salvage(c.db.get());
    c.all.reset(); // every statement goes before the damaged file is closed
    c.has.reset();
    c.get.reset();
    c.put.reset();
    c.remove.reset();
    c.clear.reset();
    c.db.reset();
    Recovery recovery;
    recovery.reason = reason;
    recovery.found = salvage.found;
    recovery.copy = StoreFile::moveAside(path_);
    StoreFile::createEmpty(path_);
    StoreFile::Opened fresh = StoreFile::open(path_, StoreFile::Check::Quick);
    c.db = std::move(fresh.db);
    // No second recovery is tried: a new store that fails here stops the start.
    if (fresh.health != StoreFile::Health::Sound || !c.prepareAll()) {
        throw StartupError("cannot open the new store " + path_.string() + ": " + fresh.problem);
    }
    // One transaction around the loop saves a commit for each entry.
    sqlite3_exec(c.db.get(), "BEGIN", nullptr, nullptr, nullptr);
    for (const Entry& e : salvage.entries) {
        // The visit passes the value in its own C++ type while e.type supplies the stored name, so
        // the two must agree.
        std::visit([&](const auto& v) { c.write(e.key, e.type, v); }, e.value);
    }
    sqlite3_exec(c.db.get(), "COMMIT", nullptr, nullptr, nullptr);
    // Counted by listing the new store, not by the writes tried: with 10 found and 2 that could
    // not be written, the log says 8 of 10.
    recovery.recovered = entries().size();
    log::warning("the store " + path_.string() + " was damaged (" + reason + "); " +
                 std::to_string(recovery.recovered) + " of " + std::to_string(recovery.found) +
                 " entries were recovered; the damaged file is kept as " + recovery.copy.string());
    recovery_ = std::move(recovery);
}

// Keeps the first problem only, so a run of failing writes calls the handler once.
void SqliteStore::writeFailed(const std::string& reason) {
    if (!writeProblem_.empty()) {
        return;
    }
    writeProblem_ = reason;
    if (onWriteProblem_) {
        onWriteProblem_(writeProblem_);
    }
}

void SqliteStore::onWriteProblem(std::function<void(const std::string&)> handler) {
    onWriteProblem_ = std::move(handler);
    // Replays a problem found earlier, such as one from the constructor's probe. An empty handler
    // just removes the former one.
    if (!writeProblem_.empty() && onWriteProblem_) {
        onWriteProblem_(writeProblem_);
    }
}

std::vector<KeyValueStore::Entry> SqliteStore::readFile(const std::filesystem::path& directory) {
    const std::filesystem::path path = directory / kFileName;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return {};
    }
    StoreFile::Opened opened = StoreFile::open(path, StoreFile::Check::Full);
    if (opened.health == StoreFile::Health::Locked) {
        throw lockedError(path, opened.problem);
    }
    if (opened.health == StoreFile::Health::Damaged) {
        throw StartupError("the store " + path.string() + " is damaged: " + opened.problem +
                           "; starting the game moves it aside and keeps what can be read");
    }
    Connection c;
    c.path = path.string();
    c.db = std::move(opened.db);
    c.all = c.prepare(store::kAllSql);
    // A null statement means the table could not be queried, and list() must not be called with
    // it.
    bool failed = c.all == nullptr;
    std::vector<Entry> out = failed ? std::vector<Entry>{} : c.list(failed);
    if (failed) {
        // A partial listing is thrown away here, unlike in entries(), which returns what was read.
        throw StartupError("cannot read the store " + path.string() + ": " + sqlite3_errmsg(c.db.get()));
    }
    return out;
}

bool SqliteStore::hasKey(const std::string& key) const {
    StatementUse use(connection_->has.get());
    use.bind(1, key);
    return connection_->fetch(use, key);
}

int SqliteStore::getInt(const std::string& key) const {
    StatementUse use(connection_->get.get());
    use.bind(1, key).bind(2, typeName(Type::Int));
    return connection_->fetch(use, key) ? sqlite3_column_int(use.statement(), 0) : 0;
}

float SqliteStore::getFloat(const std::string& key) const {
    StatementUse use(connection_->get.get());
    use.bind(1, key).bind(2, typeName(Type::Float));
    return connection_->fetch(use, key) ? sqlite::columnFloat(use.statement(), 0) : 0.0f;
}

std::string SqliteStore::getString(const std::string& key) const {
    StatementUse use(connection_->get.get());
    use.bind(1, key).bind(2, typeName(Type::String));
    return connection_->fetch(use, key) ? sqlite::columnText(use.statement(), 0) : std::string();
}

void SqliteStore::setInt(const std::string& key, int value) {
    connection_->write(key, Type::Int, value);
}

void SqliteStore::setFloat(const std::string& key, float value) {
    connection_->write(key, Type::Float, value);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
    connection_->write(key, Type::String, std::string_view(value));
}

// Deleting an absent key succeeds, since a DELETE that matches no row still ends in SQLITE_DONE.
void SqliteStore::deleteKey(const std::string& key) {
    StatementUse use(connection_->remove.get());
    use.bind(1, key);
    connection_->run(use, "delete", key);
}

// Only the rows go; the table stays, so the prepared statements remain usable.
void SqliteStore::deleteAll() {
    StatementUse use(connection_->clear.get());
    connection_->run(use, "delete every key", {});
}

std::vector<KeyValueStore::Entry> SqliteStore::entries() const {
    bool failed = false;
    // The flag is dropped because list() has already logged the failure.
    return connection_->list(failed);
}

} // namespace turf
