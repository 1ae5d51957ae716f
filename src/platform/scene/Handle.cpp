#include "platform/scene/Handle.h"

namespace turf {

HandleTable& HandleTable::instance() {
    static HandleTable table;
    return table;
}

HandleTable::HandleTable() {
    slots_.resize(1);
}

HandleId HandleTable::allocate(void* target) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].target = target;
    ++live_;
    return {index, slots_[index].generation};
}

void HandleTable::release(HandleId id) {
    if (resolve(id) == nullptr) {
        return;
    }
    Slot& s = slots_[id.index];
    s.target = nullptr;
    ++s.generation;
    free_.push_back(id.index);
    --live_;
}

} // namespace turf
