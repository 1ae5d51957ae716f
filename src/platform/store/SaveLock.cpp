#include "platform/store/SaveLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/StartupError.h"

namespace turf {

SaveLock::SaveLock(const std::filesystem::path& directory) {
    descriptor_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw StartupError("cannot lock the save folder " + directory.string() + ": " + std::strerror(errno));
    }
    // A lock on the folder itself: the store's file is renamed when it is mended, and
    // SQLite's own locks on it must not be disturbed by another descriptor.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        if (error == EWOULDBLOCK) {
            throw StartupError("the save folder " + directory.string() +
                               " is in use by another copy of the game; close it first");
        }
        throw StartupError("cannot lock the save folder " + directory.string() + ": " + std::strerror(error));
    }
}

SaveLock::~SaveLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace turf
