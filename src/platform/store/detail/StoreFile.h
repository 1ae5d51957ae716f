#pragma once
// The store's file on disk: opening and checking it, making a new one, moving a damaged
// one aside, and reading what can still be read from it. Private to the store module.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/detail/SqliteStatement.h"

namespace turf::store {

// `value` has no declared type, so SQLite keeps every value in the storage class it was
// written with (INTEGER, REAL or TEXT) instead of converting by column affinity; a
// string such as "12" therefore stays text. `type` says which getter may read it.
inline constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS entries ("
                                       "key TEXT PRIMARY KEY NOT NULL, "
                                       "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
                                       "value)";
inline constexpr const char* kAllSql = "SELECT key, type, value FROM entries ORDER BY key";

class StoreFile {
public:
    enum class Check { Quick, Full };
    enum class Health { Sound, Damaged, Locked };
    struct Opened {
        sqlite::DatabasePtr db; // null when the file could not be opened at all
        Health health = Health::Damaged;
        std::string problem; // what is wrong, when it is not sound
    };

    // Opens the existing file at `path` for reading and writing (SQLite rolls back a
    // transaction that a crash left unfinished) and checks it.
    static Opened open(const std::filesystem::path& path, Check check);
    // Makes an empty store at `path` under a temporary name first, so that a crash
    // never leaves a half-made store under the real one. Throws StartupError.
    static void createEmpty(const std::filesystem::path& path);
    // Renames the file (and the journal files beside it) to
    // `<name>.damaged-<UTC time>` and returns the new path. Throws StartupError.
    static std::filesystem::path moveAside(const std::filesystem::path& path);

    // What can still be read from a damaged store: the rows a scan of the table reaches,
    // then those that the key index leads to. `found` counts every key seen either way.
    struct Salvage {
        std::vector<KeyValueStore::Entry> entries;
        std::size_t found = 0;
    };
    static Salvage salvage(sqlite3* db);

    // The entry in columns key, type, value of the current row; nothing for an unknown type.
    static std::optional<KeyValueStore::Entry> entryOfRow(sqlite3_stmt* row);
};

} // namespace turf::store
