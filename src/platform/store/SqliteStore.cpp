#include "platform/store/SqliteStore.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <sqlite3.h>

#include "platform/base/Log.h"

namespace turf {
namespace {

// `value` has no declared type, so SQLite keeps every value in the storage class it was
// written with (INTEGER, REAL or TEXT) instead of converting by column affinity; a
// string such as "12" therefore stays text. `type` says which getter may read it.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS entries ("
                                "key TEXT PRIMARY KEY NOT NULL, "
                                "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
                                "value)";

constexpr const char* kHasSql = "SELECT 1 FROM entries WHERE key = ?1";
constexpr const char* kGetSql = "SELECT value FROM entries WHERE key = ?1 AND type = ?2";
constexpr const char* kPutSql = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kRemoveSql = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kClearSql = "DELETE FROM entries";
constexpr const char* kAllSql = "SELECT key, type, value FROM entries ORDER BY key";

// A second game instance (or a save-file tool) may hold the file for a moment.
constexpr int kBusyTimeoutMs = 2000;

std::optional<KeyValueStore::Type> typeFromName(std::string_view name) {
    if (name == "int") {
        return KeyValueStore::Type::Int;
    }
    if (name == "float") {
        return KeyValueStore::Type::Float;
    }
    if (name == "string") {
        return KeyValueStore::Type::String;
    }
    return std::nullopt;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // Text first, then its length: asking for the length first could measure a
    // different conversion of the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
}

float columnFloat(sqlite3_stmt* statement, int column) {
    // SQLite stores a NaN as NULL; reading it back as NaN keeps what was written.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(sqlite3_column_double(statement, column));
}

struct DatabaseClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

// One use of a prepared statement. Binding stops at the first failure, which step()
// then reports; the statement is reset and its bindings cleared when the use ends,
// so the bound strings need only live as long as the use.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    StatementUse& bind(int index, std::string_view text) {
        if (rc_ == SQLITE_OK) {
            rc_ =
                sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        return *this;
    }
    StatementUse& bind(int index, int value) {
        if (rc_ == SQLITE_OK) {
            rc_ = sqlite3_bind_int(statement_, index, value);
        }
        return *this;
    }
    StatementUse& bind(int index, float value) {
        if (rc_ == SQLITE_OK) {
            rc_ = std::isnan(value) ? sqlite3_bind_null(statement_, index)
                                    : sqlite3_bind_double(statement_, index, static_cast<double>(value));
        }
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE, or the error code of a failed bind or step.
    int step() { return rc_ == SQLITE_OK ? sqlite3_step(statement_) : rc_; }
    sqlite3_stmt* statement() const { return statement_; }

private:
    sqlite3_stmt* statement_;
    int rc_ = SQLITE_OK;
};

} // namespace

struct SqliteStore::Connection {
    std::string path;
    // Declared before the statements so that it is closed after they are finalized.
    std::unique_ptr<sqlite3, DatabaseClose> db;
    StatementPtr has, get, put, remove, clear, all;

    std::runtime_error openError(std::string_view what, int rc) const {
        const char* reason = db != nullptr ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
        std::string message = "cannot open the store " + path + ": ";
        if (!what.empty()) {
            message += std::string(what) + ": ";
        }
        return std::runtime_error(message + reason);
    }

    StatementPtr prepare(const char* sql) const {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        StatementPtr statement(raw);
        if (rc != SQLITE_OK) {
            throw openError("unexpected table layout", rc);
        }
        return statement;
    }

    void reportFailure(std::string_view action, std::string_view key, int rc) const {
        std::string line = "store " + path + ": cannot " + std::string(action);
        if (!key.empty()) {
            line += " \"" + std::string(key) + "\"";
        }
        line += ": ";
        line += rc == SQLITE_ROW ? "unexpected result row" : sqlite3_errmsg(db.get());
        log::error(line);
    }

    // Runs a statement that returns no rows; false (logged) when it fails.
    bool run(StatementUse& use, std::string_view action, std::string_view key) const {
        const int rc = use.step();
        if (rc != SQLITE_DONE) {
            reportFailure(action, key, rc);
            return false;
        }
        return true;
    }

    // Steps a query expected to give at most one row; false when it gives none or fails.
    bool fetch(StatementUse& use, std::string_view key) const {
        const int rc = use.step();
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            reportFailure("read", key, rc);
        }
        return false;
    }

    template <class T> void write(const std::string& key, KeyValueStore::Type type, const T& value) const {
        StatementUse use(put.get());
        use.bind(1, key).bind(2, typeName(type)).bind(3, value);
        run(use, "write", key);
    }
};

SqliteStore::SqliteStore(const std::filesystem::path& directory)
    : path_(directory / kFileName), connection_(std::make_unique<Connection>()) {
    Connection& c = *connection_;
    c.path = path_.string();

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(c.path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned even when opening failed: SQLite usually hands back a handle to close.
    c.db.reset(raw);
    if (rc != SQLITE_OK) {
        throw c.openError({}, rc);
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // SQLite reads the file lazily, so a file that is not a database shows up here.
    char* message = nullptr;
    const int schemaRc = sqlite3_exec(raw, kSchema, nullptr, nullptr, &message);
    const std::string reason = message != nullptr ? message : sqlite3_errstr(schemaRc);
    sqlite3_free(message);
    if (schemaRc != SQLITE_OK) {
        throw std::runtime_error("cannot open the store " + c.path + ": " + reason);
    }

    c.has = c.prepare(kHasSql);
    c.get = c.prepare(kGetSql);
    c.put = c.prepare(kPutSql);
    c.remove = c.prepare(kRemoveSql);
    c.clear = c.prepare(kClearSql);
    c.all = c.prepare(kAllSql);
}

SqliteStore::~SqliteStore() = default;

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
    return connection_->fetch(use, key) ? columnFloat(use.statement(), 0) : 0.0f;
}

std::string SqliteStore::getString(const std::string& key) const {
    StatementUse use(connection_->get.get());
    use.bind(1, key).bind(2, typeName(Type::String));
    return connection_->fetch(use, key) ? columnText(use.statement(), 0) : std::string();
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

void SqliteStore::deleteKey(const std::string& key) {
    StatementUse use(connection_->remove.get());
    use.bind(1, key);
    connection_->run(use, "delete", key);
}

void SqliteStore::deleteAll() {
    StatementUse use(connection_->clear.get());
    connection_->run(use, "delete every key", {});
}

std::vector<KeyValueStore::Entry> SqliteStore::entries() const {
    std::vector<Entry> out;
    StatementUse use(connection_->all.get());
    sqlite3_stmt* s = use.statement();
    int rc = SQLITE_OK;
    while ((rc = use.step()) == SQLITE_ROW) {
        Entry e;
        e.key = columnText(s, 0);
        const std::optional<Type> type = typeFromName(columnText(s, 1));
        if (!type) {
            log::warning("store " + connection_->path + ": skipping \"" + e.key + "\" of unknown type");
            continue;
        }
        e.type = *type;
        switch (*type) {
        case Type::Int:
            e.value = sqlite3_column_int(s, 2);
            break;
        case Type::Float:
            e.value = columnFloat(s, 2);
            break;
        case Type::String:
            e.value = columnText(s, 2);
            break;
        }
        out.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) {
        connection_->reportFailure("list the keys", {}, rc);
    }
    return out;
}

} // namespace turf
