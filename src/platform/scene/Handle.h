#pragma once
// Checked handles. Every game object and component takes a slot in one process-wide
// table; a slot's generation goes up when its owner is destroyed, so a handle to
// something destroyed reads as empty instead of pointing at whatever reused the slot.

#include <cstdint>
#include <vector>

namespace turf {

struct HandleId {
    std::uint32_t index = 0; // 0 is never a live slot
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

class HandleTable {
public:
    static HandleTable& instance();

    HandleId allocate(void* target);
    void release(HandleId id);
    void* resolve(HandleId id) const {
        if (id.index == 0 || id.index >= slots_.size()) {
            return nullptr;
        }
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.target : nullptr;
    }
    std::size_t liveCount() const { return live_; }

private:
    HandleTable();
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

} // namespace turf
