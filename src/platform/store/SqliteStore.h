#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace turf {

// The key-value store on disk: one SQLite file, `<directory>/store.sqlite`, with one
// row per key. Every write is its own committed transaction, so a crash loses nothing
// written before it. Reads follow KeyValueStore: an absent key, or one holding another
// type, reads as 0, 0.0 or "".
//
// Opening checks the file (SQLite's quick check). A damaged, unreadable or foreign file
// under the store's name, or an empty one (the game never leaves one: it makes a new
// store under another name and renames it), is moved aside as
// `store.sqlite.damaged-<UTC time>`, and whatever can be read from it is carried into a
// fresh store, key by key; recovery() says so. A store that opens but cannot be written
// is kept for reading; writeProblem() says why. During play a failed read or write is
// logged (the read then gives the default) and the game carries on.
class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "store.sqlite";

    // What opening found wrong with the file, and what of it was kept.
    struct Recovery {
        std::size_t recovered = 0;  // entries carried into the fresh store
        std::size_t found = 0;      // entries seen in the damaged file (it may have held more)
        std::filesystem::path copy; // where the damaged file now lies
        std::string reason;         // what was wrong with it
    };

    // Opens or creates the store inside `directory`, which must exist, mending a damaged
    // file as described above. Throws StartupError naming the file when it is locked by
    // another program, or when it cannot be created, or is damaged and cannot be moved
    // aside.
    explicit SqliteStore(const std::filesystem::path& directory);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Every entry of the store inside `directory`, sorted by key, read without changing
    // anything (beyond SQLite finishing a transaction that a crash cut short); none
    // when there is no store. Throws StartupError naming the file and the reason when
    // it is damaged (SQLite's full integrity check), locked or cannot be read.
    static std::vector<Entry> readFile(const std::filesystem::path& directory);

    // The store file.
    const std::filesystem::path& path() const { return path_; }
    const std::optional<Recovery>& recovery() const { return recovery_; }
    // Why progress cannot be saved; empty while writes succeed. Known at open for a
    // store that cannot be written, else set by the first write that fails.
    const std::string& writeProblem() const { return writeProblem_; }
    // Called once with writeProblem() when it becomes known (at once if it already is).
    void onWriteProblem(std::function<void(const std::string&)> handler);

    bool hasKey(const std::string& key) const override;
    int getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::vector<Entry> entries() const override;

private:
    struct Connection;

    void recover(const std::string& reason);
    void writeFailed(const std::string& reason);

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
    std::optional<Recovery> recovery_;
    std::string writeProblem_;
    std::function<void(const std::string&)> onWriteProblem_;
};

} // namespace turf
