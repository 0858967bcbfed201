#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/ChannelEnd.h"
#include "core/platform/FileIO.h"

namespace kelvo {

/// A file opened for reading and held open: it stays the same file, whatever later happens to
/// the path it was opened by (renamed, replaced, deleted). Owns the descriptor.
class HeldFile {
public:
    HeldFile() = default;
    explicit HeldFile(int fd) noexcept : fd_(fd) {}
    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&& other) noexcept;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile();

    [[nodiscard]] explicit operator bool() const noexcept { return fd_ >= 0; }
    [[nodiscard]] int fd() const noexcept { return fd_; }
    /// Where the file lies now, every link resolved; none when it was deleted or cannot be told.
    [[nodiscard]] std::optional<std::filesystem::path> realPath() const;
    /// The file's status now; none when closed.
    [[nodiscard]] std::optional<FileStatus> status() const;
    /// The SHA-256 digest of its content as it is now, read from the start. Throws `FileError`.
    [[nodiscard]] std::string digest() const;

private:
    int fd_ = -1;
};

/// Which run of which process: the computer's boot, the process id and its start tick. Two
/// stamps are equal only for one process, so a stamp written into a file tells later whether
/// that process still runs, even after its id was given to another.
struct ProcessStamp {
    std::string boot;
    int pid = 0;
    std::uint64_t start = 0;

    /// "boot/pid/start".
    [[nodiscard]] std::string text() const;
    /// The stamp written by `text`; none for anything else.
    [[nodiscard]] static std::optional<ProcessStamp> parse(std::string_view text);
    /// Whether the process runs still (read from "/proc").
    [[nodiscard]] bool running() const;

    bool operator==(const ProcessStamp&) const = default;
};

/// One process of this computer as `procRoot` ("/proc") shows it. Nothing is read until asked,
/// and every answer is read afresh: none when the process is gone or this user may not read it.
class RunningProcess {
public:
    explicit RunningProcess(int pid, const std::filesystem::path& procRoot = "/proc");

    [[nodiscard]] int pid() const noexcept { return pid_; }

    /// The parent's process id.
    [[nodiscard]] std::optional<int> parent() const;
    /// When it started, in clock ticks since the computer booted.
    [[nodiscard]] std::optional<std::uint64_t> startTicks() const;
    /// The stamp of this run of the process.
    [[nodiscard]] std::optional<ProcessStamp> stamp() const;
    /// Whether it has ended and waits only to be collected by its parent (a zombie): it keeps
    /// its id and stamp until then, but runs no more.
    [[nodiscard]] bool ended() const;
    /// When it started, by the wall clock (to the start of its clock tick).
    [[nodiscard]] std::optional<FileTime> startTime() const;
    /// What tells the program it runs now from one it ran before it replaced itself (exec):
    /// its executable and where the new program's memory lies, which the system places afresh
    /// for every program it starts. Unchanged when the program only rewrites its own command
    /// line (as node's process title does).
    [[nodiscard]] std::optional<std::string> image() const;

    /// Its executable's path, as the system resolved it.
    [[nodiscard]] std::optional<std::filesystem::path> executable() const;
    /// Its executable, opened: the very file it runs, even when its path was replaced since.
    [[nodiscard]] HeldFile openExecutable() const;
    /// Its command line, program name first; none when it cannot be read. A command line can
    /// be rewritten by the program itself.
    [[nodiscard]] std::optional<std::vector<std::string>> arguments() const;
    /// The environment it was started with; none when it cannot be read, empty when there is
    /// none.
    [[nodiscard]] std::optional<std::vector<std::string>> environment() const;
    /// Its real user id.
    [[nodiscard]] std::optional<unsigned> user() const;

    /// Its working folder, on the file system.
    [[nodiscard]] std::optional<FileStatus> workingFolder() const;
    /// Its working folder's path, as the system tells it.
    [[nodiscard]] std::optional<std::filesystem::path> workingFolderPath() const;
    /// The regular file at `path` as this process names it: an absolute path as it stands, a
    /// relative one from its working folder; every link and ".." resolved by the system, never
    /// as text. A closed file when there is none, or it is no regular file (a pipe or a
    /// device is never opened for reading).
    [[nodiscard]] HeldFile openFile(const std::string& path) const;

    /// Whether one of its open files is the channel end `end`.
    [[nodiscard]] bool holds(const ChannelEnd& end) const;

private:
    [[nodiscard]] std::optional<std::vector<std::string>> statFields() const;

    int pid_;
    std::filesystem::path procRoot_;
    std::filesystem::path folder_;
};

/// The value of `name` in `environment` ("NAME=value" texts); none when it is not set.
[[nodiscard]] std::optional<std::string_view> environmentValue(const std::vector<std::string>& environment,
                                                               std::string_view name);

} // namespace kelvo
