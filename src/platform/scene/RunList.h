#pragma once
// The components that get one call moment (frame, physics or late step), kept in
// their run order (Component::runKey: the type's run order, then creation) as they start, stop, switch on and
// off, so a pass visits only them. Adding or removing during a pass is safe: a component removed before its
// turn is skipped, one added after the current place is called in the same pass, one added before it waits
// for the next pass.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace turf {

class Component;

class RunList {
public:
    // `order` is the component's run key; each component is in a list once.
    void add(Component& component, std::uint64_t order);
    void remove(std::uint64_t order);
    void clear();
    std::size_t size() const { return entries_.size() - holes_; }

    template <class Fn> void forEach(Fn fn) {
        compact();
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            // Components of one type lie far apart in memory; asking for one a few turns
            // ahead overlaps its cache miss with the calls before it.
            if (cursor_ + kPrefetchAhead < entries_.size()) {
                __builtin_prefetch(entries_[cursor_ + kPrefetchAhead].component);
            }
            if (Component* c = entries_[cursor_].component) {
                fn(*c);
            }
        }
        cursor_ = kIdle;
        compact();
    }

private:
    struct Entry {
        std::uint64_t order;
        Component* component; // null once removed, until the list is compacted
    };
    static constexpr std::size_t kPrefetchAhead = 4;
    static constexpr std::size_t kIdle = std::numeric_limits<std::size_t>::max();

    std::vector<Entry>::iterator find(std::uint64_t order);
    void compact();

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    std::size_t cursor_ = kIdle;
};

} // namespace turf
