/*
 * Reads typed values out of an ordered map of variants. A typed read checks the key and then the
 * held alternative, and falls back to the default.
 */
#include "platform/store/MemoryStore.h"

namespace turf {

int MemoryStore::getInt(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

float MemoryStore::getFloat(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                            : 0.0f;
}

std::string MemoryStore::getString(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : std::string();
}

// The pointer lasts until the key is erased; overwriting the key changes the value it points to.
const KeyValueStore::Value* MemoryStore::find(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() ? &it->second : nullptr;
}

std::vector<KeyValueStore::Entry> MemoryStore::entries() const {
    std::vector<Entry> out;
    for (const auto& [key, value] : values_) {
        Entry e;
        e.key = key;
        // Index 0, 1, 2 becomes Int, Float, String, so both lists must keep the same order.
        e.type = static_cast<Type>(value.index());
        e.value = value;
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace turf
