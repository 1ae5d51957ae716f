#pragma once
// The persistent key-value store: string keys to int, float or string values.
// Reads of an absent key, or of a key holding another type, give 0, 0.0 or "".
// Every write persists at once.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace turf {

class KeyValueStore {
public:
    enum class Type { Int, Float, String };
    // The alternatives follow Type.
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Type type = Type::Int;
        Value value;
    };

    virtual ~KeyValueStore() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual int getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    // Every entry, sorted by key.
    virtual std::vector<Entry> entries() const = 0;
};

// "int", "float" or "string": how the store's file and its dump name a value's type.
inline std::string_view typeName(KeyValueStore::Type type) {
    switch (type) {
    case KeyValueStore::Type::Float:
        return "float";
    case KeyValueStore::Type::String:
        return "string";
    case KeyValueStore::Type::Int:
        break;
    }
    return "int";
}

} // namespace turf
