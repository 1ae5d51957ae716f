#pragma once

#include <map>

#include "platform/store/KeyValueStore.h"

namespace turf {

// A store that lives only in memory, for tests that want no disk.
class MemoryStore final : public KeyValueStore {
public:
    bool hasKey(const std::string& key) const override { return values_.contains(key); }
    int getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void deleteAll() override { values_.clear(); }
    std::vector<Entry> entries() const override;

    // The value under `key`, or null when absent.
    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value) { values_[key] = std::move(value); }

private:
    std::map<std::string, Value> values_;
};

} // namespace turf
