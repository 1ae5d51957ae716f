/*
 * Points the stderr descriptor at /dev/null and later back at a saved duplicate, flushing before
 * each switch so that buffered text goes where it was meant to.
 */
#include "platform/base/QuietStderr.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace turf {

QuietStderr::QuietStderr() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) {
        std::fflush(stderr);
        ::dup2(null, STDERR_FILENO);
    }
    if (null >= 0) {
        ::close(null);
    }
}

QuietStderr::~QuietStderr() {
    if (saved_ >= 0) {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
}

} // namespace turf
