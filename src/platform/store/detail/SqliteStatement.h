#pragma once
// Small helpers over SQLite's C interface, shared by the store and its recovery. Private
// to the store module: nothing outside it sees SQLite.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace turf::sqlite {

struct DatabaseClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabasePtr = std::unique_ptr<sqlite3, DatabaseClose>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

inline std::string columnText(sqlite3_stmt* statement, int column) {
    // Text first, then its length: asking for the length first could measure a
    // different conversion of the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
}

inline float columnFloat(sqlite3_stmt* statement, int column) {
    // SQLite stores a NaN as NULL; reading it back as NaN keeps what was written.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(sqlite3_column_double(statement, column));
}

// SQLite's message for the last failure on `db`, or for `rc` when there is no handle.
inline std::string errorText(sqlite3* db, int rc) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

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

} // namespace turf::sqlite
