/*
 * Keeps entries sorted by order, so lookups are binary searches. Removal only blanks an entry,
 * which keeps indices steady while forEach walks the list; compact drops the blanks once no pass
 * is running.
 */
#include "platform/scene/RunList.h"

#include <algorithm>

namespace turf {

std::vector<RunList::Entry>::iterator RunList::find(std::uint64_t order) {
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void RunList::add(Component& component, std::uint64_t order) {
    if (entries_.empty() || entries_.back().order < order) {
        entries_.push_back({order, &component}); // the common case: a new component
        return;
    }
    auto it = find(order);
    if (it != entries_.end() && it->order == order) {
        // The key's blanked entry is still here, so it is filled again instead of inserting a
        // duplicate.
        if (it->component == nullptr) {
            --holes_;
        }
        it->component = &component;
        return;
    }
    const auto index = static_cast<std::size_t>(it - entries_.begin());
    entries_.insert(it, {order, &component});
    // With the cursor at 3, an insert at 1 moves the entry being called to 4, and the loop's
    // increment then goes on to 5.
    if (cursor_ != kIdle && index <= cursor_) {
        ++cursor_; // it goes before the one being called: keep our place
    }
}

void RunList::remove(std::uint64_t order) {
    auto it = find(order);
    if (it != entries_.end() && it->order == order && it->component != nullptr) {
        it->component = nullptr;
        ++holes_;
    }
}

void RunList::clear() {
    entries_.clear();
    holes_ = 0;
}

void RunList::compact() {
    if (holes_ == 0 || cursor_ != kIdle) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

} // namespace turf
