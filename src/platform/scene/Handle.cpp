/*
 * Hands out and recycles the slots behind HandleId: allocate prefers a released index to a new
 * one, and release raises the slot's generation so that the earlier owner's handles stop
 * resolving.
 */
#include "platform/scene/Handle.h"

namespace turf {

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

HandleTable::HandleTable() {
    addSlot(); // index 0 stays empty so a default HandleId never resolves
}

std::uint32_t HandleTable::addSlot() {
    if (size_ % kBlockSize == 0) {
        blocks_.push_back(std::make_unique<Block>());
    }
    return size_++;
}

HandleId HandleTable::allocate(void* target) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = addSlot();
    }
    // Index 5000 lies in block 1 (5000 >> 12) at position 904 (5000 & 4095).
    Block& b = *blocks_[index >> kBlockBits];
    const std::uint32_t i = index & (kBlockSize - 1);
    b.targets[i] = target;
    ++live_;
    return {index, b.generations[i]};
}

void HandleTable::release(HandleId id) {
    // A stale id stops here, so an index never enters free_ twice.
    if (resolve(id) == nullptr) {
        return;
    }
    Block& b = *blocks_[id.index >> kBlockBits];
    const std::uint32_t i = id.index & (kBlockSize - 1);
    b.targets[i] = nullptr;
    ++b.generations[i];
    free_.push_back(id.index);
    --live_;
}

} // namespace turf
