#pragma once
// The store as the game reads it: an in-memory copy of every entry of a persistent
// store, read once when the view is made. Reads never touch the disk; every write goes
// to the persistent store at once (write-through) and then to the copy, so nothing is
// lost by a crash. Code that must follow a value (a setting such as "Sensitivity")
// watches its key instead of reading it every frame.
//
// Listeners run synchronously inside the write that changed the value, in the order
// they were added; a write of the value already held, or a delete of an absent key,
// changes nothing and calls nobody. Watching or unwatching inside a listener is safe:
// one removed is not called later in that notification, one added is first called by
// the next. A listener is a plain function: whoever adds one removes it (a component
// in onDestroy) before what it captures goes away.
//
// If the persistent store fails to write (it logs why), the copy still takes the value,
// so the rest of the run sees what the game wrote.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

namespace turf {

class StoreView final : public KeyValueStore {
public:
    using Listener = std::function<void(const std::string& key)>;
    using WatchId = std::uint64_t;

    // Reads every entry of `persistent`, which must outlive the view.
    explicit StoreView(KeyValueStore& persistent);
    StoreView(const StoreView&) = delete;
    StoreView& operator=(const StoreView&) = delete;

    bool hasKey(const std::string& key) const override { return copy_.hasKey(key); }
    int getInt(const std::string& key) const override { return copy_.getInt(key); }
    float getFloat(const std::string& key) const override { return copy_.getFloat(key); }
    std::string getString(const std::string& key) const override { return copy_.getString(key); }
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::vector<Entry> entries() const override { return copy_.entries(); }

    // Calls `listener` with the key after every change of `key`: a new value or type,
    // or its deletion (deleteKey or deleteAll).
    WatchId watch(std::string key, Listener listener);
    // The same for every key.
    WatchId watchAll(Listener listener);
    // Removes a listener; an unknown or already removed id does nothing.
    void unwatch(WatchId id);

private:
    struct Watch {
        WatchId id = 0;
        std::string key;
        bool everyKey = false;
        Listener listener;
        bool removed = false;
    };

    void put(const std::string& key, Value value);
    void notify(const std::string& key);

    KeyValueStore* persistent_;
    MemoryStore copy_;
    std::vector<std::shared_ptr<Watch>> watches_;
    WatchId nextId_ = 0;
};

} // namespace turf
