#pragma once
// Checked handles. Every game object and component takes a slot in one process-wide
// table; a slot's generation goes up when its owner is destroyed, so a handle to
// something destroyed reads as empty instead of pointing at whatever reused the slot.

#include <array>
#include <cstdint>
#include <memory>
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
        if (id.index == 0 || id.index >= size_) {
            return nullptr;
        }
        const Block& b = *blocks_[id.index >> kBlockBits];
        const std::uint32_t i = id.index & (kBlockSize - 1);
        return b.generations[i] == id.generation ? b.targets[i] : nullptr;
    }
    std::size_t liveCount() const { return live_; }

private:
    HandleTable();
    // Slots live in fixed blocks, targets and generations apart: a thousand-enemy scene
    // holds a few hundred thousand handles, and a growing vector of padded slots would
    // keep up to twice their size (and three times while it moves them).
    static constexpr std::uint32_t kBlockBits = 12;
    static constexpr std::uint32_t kBlockSize = 1u << kBlockBits;
    struct Block {
        Block() { generations.fill(1); }
        std::array<void*, kBlockSize> targets{};
        std::array<std::uint32_t, kBlockSize> generations;
    };
    std::uint32_t addSlot();

    std::vector<std::unique_ptr<Block>> blocks_;
    std::uint32_t size_ = 0;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

} // namespace turf
