#pragma once

#include <optional>
#include <string>

namespace kelvo {

/// The far end of a channel that this process reads or writes through one of its open files:
/// what another process that holds it shows among its open files ("/proc/<pid>/fd").
struct ChannelEnd {
    /// What the far end's open file reads as: "pipe:[7]" (one inode serves both ends of a
    /// pipe), "socket:[9]" (the peer socket of a local socket), or "/dev/ptmx" (the master side of
    /// a pseudo-terminal).
    std::string link;
    /// For a pipe: whether the far end is the writing end (else the reading one).
    std::optional<bool> writes;
    /// For a pseudo-terminal: the index of the terminal whose master side it is.
    std::optional<int> terminal;

    bool operator==(const ChannelEnd&) const = default;
};

/// The far end of this process's open file `fd`: the other end of a pipe, the peer of a local
/// socket, the master side of a pseudo-terminal. None for anything else (a file, a device) and
/// when the far end cannot be told.
[[nodiscard]] std::optional<ChannelEnd> farEndOf(int fd);

} // namespace kelvo
