#pragma once

// A file size limit (`ulimit -f`) for the length of a test: a write past it fails with EFBIG,
// as on a full disk, half-way through the file being written.

#include <csignal>

#include <sys/resource.h>

namespace kelvo::test {

/// Limits the files this process writes to `bytes` for the lifetime of the object, with the
/// system's signal for a write past the limit ignored so the write fails instead; puts back the
/// limit and the signal's handler that were there.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    void (*handler_)(int);
    rlimit previous_{};
};

} // namespace kelvo::test
