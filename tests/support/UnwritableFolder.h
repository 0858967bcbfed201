#pragma once

// A folder this process may not write in, also when the tests run as root.

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelvo::test {

/// Makes `folder` one that this process may not make, remove or rename files in while the value
/// lives: its mode becomes 0555 and, as root ignores a folder's mode, the calling thread gives up
/// the privilege to write in any folder (CAP_DAC_OVERRIDE, from its effective set), so the folder
/// binds root as it binds any user. Threads the calling thread starts meanwhile are bound alike;
/// threads that ran before are not. `binds()` tells whether the folder really refuses a new
/// file, which a test asserts rather than passing for want of a refusal. Gives the privilege and
/// the mode back when it goes. Files already in the folder stay readable and writable.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        struct stat info {};
        if (::stat(folder_.c_str(), &info) == 0) mode_ = info.st_mode & 07777;
        (void)::chmod(folder_.c_str(), 0555);
        if (::syscall(SYS_capget, &header_, kept_) != 0) return;
        __user_cap_data_struct without[2] = {kept_[0], kept_[1]};
        without[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        dropped_ = ::syscall(SYS_capset, &header_, without) == 0;
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    ~UnwritableFolder() {
        if (dropped_) (void)::syscall(SYS_capset, &header_, kept_);
        (void)::chmod(folder_.c_str(), mode_);
    }

    /// Whether a new file cannot be made in the folder now.
    [[nodiscard]] bool binds() const {
        const std::filesystem::path probe = folder_ / ".probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return true;
        (void)::close(fd);
        (void)::unlink(probe.c_str());
        return false;
    }

private:
    std::filesystem::path folder_;
    mode_t mode_ = 0700;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct kept_[2]{};
    bool dropped_ = false;
};

} // namespace kelvo::test
