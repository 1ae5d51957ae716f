/*
 * Keeps the persistent store and its in-memory copy in step and reports differences. Each setter
 * writes through and then hands over to put(), which compares with the copy, updates it and calls
 * notify(). Deletions follow the same order, so a listener that reads the view sees the new state.
 */
#include "platform/store/StoreView.h"

#include <algorithm>

namespace turf {

StoreView::StoreView(KeyValueStore& persistent) : persistent_(&persistent) {
    for (Entry& e : persistent.entries()) {
        copy_.set(e.key, std::move(e.value));
    }
}

void StoreView::setInt(const std::string& key, int value) {
    persistent_->setInt(key, value);
    put(key, value);
}

void StoreView::setFloat(const std::string& key, float value) {
    persistent_->setFloat(key, value);
    put(key, value);
}

void StoreView::setString(const std::string& key, const std::string& value) {
    persistent_->setString(key, value);
    put(key, value);
}

void StoreView::put(const std::string& key, Value value) {
    // `held` points into the copy, so the comparison has to come before set() replaces the value.
    const Value* held = copy_.find(key);
    const bool changed = held == nullptr || *held != value;
    copy_.set(key, std::move(value));
    if (changed) {
        notify(key);
    }
}

void StoreView::deleteKey(const std::string& key) {
    persistent_->deleteKey(key);
    if (copy_.hasKey(key)) {
        copy_.deleteKey(key);
        notify(key);
    }
}

void StoreView::deleteAll() {
    persistent_->deleteAll();
    // The keys are saved before clearing, since the copy can no longer list them; even the first
    // listener called finds the other keys gone.
    const std::vector<Entry> gone = copy_.entries();
    copy_.deleteAll();
    for (const Entry& e : gone) {
        notify(e.key);
    }
}

StoreView::WatchId StoreView::watch(std::string key, Listener listener) {
    auto w = std::make_shared<Watch>();
    w->id = ++nextId_;
    w->key = std::move(key);
    w->listener = std::move(listener);
    watches_.push_back(std::move(w));
    return nextId_;
}

StoreView::WatchId StoreView::watchAll(Listener listener) {
    const WatchId id = watch({}, std::move(listener));
    watches_.back()->everyKey = true;
    return id;
}

void StoreView::unwatch(WatchId id) {
    for (auto& w : watches_) {
        if (w->id == id) {
            // Erasing alone would not stop a notification in progress, whose snapshot still holds
            // this watch; the flag does.
            w->removed = true;
        }
    }
    std::erase_if(watches_, [](const auto& w) { return w->removed; });
}

void StoreView::notify(const std::string& key) {
    if (watches_.empty()) {
        return;
    }
    // Shared ownership keeps a listener alive while it runs, even if it unwatches itself, and a
    // new watch cannot invalidate this loop.
    const std::vector<std::shared_ptr<Watch>> snapshot = watches_;
    for (const auto& w : snapshot) {
        if (!w->removed && (w->everyKey || w->key == key)) {
            w->listener(key);
        }
    }
}

} // namespace turf
