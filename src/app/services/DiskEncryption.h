#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace kelvo {

/// Whether the user's files lie on an encrypted disk, for the privacy settings: the home folder
/// is on a dm-crypt device (its block device, or one it is built on, is a "CRYPT-" device
/// mapper target, as LUKS and plain dm-crypt make) or inside an eCryptfs mount.
namespace DiskEncryption {

/// Where the answer is read from; tests point these into a fake tree.
struct Places {
    std::filesystem::path sys = "/sys";
    std::filesystem::path mountInfo = "/proc/self/mountinfo";
    /// The folder asked about, as an absolute path without links.
    std::filesystem::path home;
};

/// Whether `places.home` is encrypted; none when it cannot be told (an unknown mount, a
/// device missing from `sys`, an unreadable file). Reads files, so never on the main thread.
[[nodiscard]] std::optional<bool> isOn(const Places& places);

/// Whether this user's home folder is encrypted, worked out on a worker thread; `done` runs
/// later on the main thread (callers guard what it captures against going away).
void isOnInBackground(std::function<void(std::optional<bool>)> done);

} // namespace DiskEncryption

} // namespace kelvo
