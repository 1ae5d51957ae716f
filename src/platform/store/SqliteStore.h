#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/KeyValueStore.h"

namespace turf {

// The key-value store on disk: one SQLite file, `<directory>/store.sqlite`, with one
// row per key. Every write is its own committed transaction, so a crash loses nothing
// written before it. Reads follow KeyValueStore: an absent key, or one holding another
// type, reads as 0, 0.0 or "".
//
// Opening is the only operation that throws; a failed read or write during play is
// logged as an error (the read then gives the default) and the game carries on.
class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "store.sqlite";

    // Opens or creates the store file inside `directory`, which must exist.
    // Throws std::runtime_error naming the file when it cannot be opened or is not a
    // store (for example another kind of file under that name).
    explicit SqliteStore(const std::filesystem::path& directory);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // The store file.
    const std::filesystem::path& path() const { return path_; }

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

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
};

} // namespace turf
