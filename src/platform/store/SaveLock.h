#pragma once

#include <filesystem>

namespace turf {

// Held by a running game on its save folder, so that a second copy of the game using
// the same folder stops at start instead of mixing its writes with the first one's.
// Tools that only read the saves (the store dump) do not take it. Released when
// destroyed, and by the system when the process ends however it ends.
class SaveLock {
public:
    // Throws StartupError naming the folder when another process holds it, or when the
    // folder cannot be opened to lock it.
    explicit SaveLock(const std::filesystem::path& directory);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace turf
