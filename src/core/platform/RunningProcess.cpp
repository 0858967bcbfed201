#include "core/platform/RunningProcess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/platform/Sha256.h"

namespace kelvo {
namespace {

std::optional<std::string> linkText(const std::filesystem::path& link) {
    std::error_code error;
    std::string target = std::filesystem::read_symlink(link, error).string();
    if (error || target.empty()) return std::nullopt;
    return target;
}

// The lines of a small file of /proc; none when it cannot be read.
std::optional<std::string> smallFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

// The NUL-separated texts of a file of /proc (a command line, an environment): empty when the
// file is missing, none when it is there but cannot be read.
std::optional<std::vector<std::string>> nulSeparated(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::error_code error;
        return std::filesystem::exists(path, error) || error ? std::nullopt
                                                             : std::optional<std::vector<std::string>>(std::in_place);
    }
    std::vector<std::string> texts;
    for (std::string text; std::getline(file, text, '\0');) texts.push_back(std::move(text));
    return texts;
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

double secondsOf(const timespec& time) { return static_cast<double>(time.tv_sec) + time.tv_nsec / 1e9; }

std::optional<std::string> bootId(const std::filesystem::path& procRoot) {
    std::optional<std::string> text = smallFile(procRoot / "sys" / "kernel" / "random" / "boot_id");
    if (!text) return std::nullopt;
    while (!text->empty() && (text->back() == '\n' || text->back() == ' ')) text->pop_back();
    if (text->empty()) return std::nullopt;
    return text;
}

// The value of `key` in the details of an open file (/proc/<pid>/fdinfo/<n>: "key:\tvalue" lines).
std::optional<std::string_view> detail(std::string_view details, std::string_view key) {
    for (std::size_t start = 0; start < details.size();) {
        const std::size_t end = std::min(details.find('\n', start), details.size());
        const std::string_view line = details.substr(start, end - start);
        if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == ':') {
            std::string_view value = line.substr(key.size() + 1);
            while (!value.empty() && (value.front() == '\t' || value.front() == ' ')) value.remove_prefix(1);
            return value;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// The fields of a stat line after the command name, which sits in parentheses and may itself
// hold parentheses and blanks: the first is the state (the line's third field).
constexpr std::size_t firstField = 3;
std::string_view field(const std::vector<std::string>& fields, std::size_t number) {
    const std::size_t at = number - firstField;
    return at < fields.size() ? std::string_view(fields[at]) : std::string_view();
}

} // namespace

HeldFile::HeldFile(HeldFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

HeldFile::~HeldFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::filesystem::path> HeldFile::realPath() const {
    if (fd_ < 0) return std::nullopt;
    std::optional<std::string> path = linkText("/proc/self/fd/" + std::to_string(fd_));
    // The system marks a file that was deleted; no path leads to it any more.
    if (!path || !path->starts_with('/') || path->ends_with(" (deleted)")) return std::nullopt;
    return std::filesystem::path(*path);
}

std::optional<FileStatus> HeldFile::status() const {
    if (fd_ < 0) return std::nullopt;
    try {
        return fileStatus("/proc/self/fd/" + std::to_string(fd_));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string HeldFile::digest() const { return sha256HexOfFile("/proc/self/fd/" + std::to_string(fd_)); }

std::string ProcessStamp::text() const { return boot + "/" + std::to_string(pid) + "/" + std::to_string(start); }

std::optional<ProcessStamp> ProcessStamp::parse(std::string_view text) {
    const std::size_t first = text.find('/');
    const std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos || first == 0) return std::nullopt;
    const std::optional<int> pid = number<int>(text.substr(first + 1, second - first - 1));
    const std::optional<std::uint64_t> start = number<std::uint64_t>(text.substr(second + 1));
    if (!pid || !start || *pid <= 0) return std::nullopt;
    return ProcessStamp{std::string(text.substr(0, first)), *pid, *start};
}

bool ProcessStamp::running() const {
    const RunningProcess process(pid);
    return process.stamp() == *this && !process.ended();
}

RunningProcess::RunningProcess(int pid, const std::filesystem::path& procRoot)
    : pid_(pid), procRoot_(procRoot), folder_(procRoot / std::to_string(pid)) {}

std::optional<std::vector<std::string>> RunningProcess::statFields() const {
    const std::optional<std::string> line = smallFile(folder_ / "stat");
    if (!line) return std::nullopt;
    const std::size_t close = line->rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream rest(line->substr(close + 1));
    std::vector<std::string> fields;
    for (std::string value; rest >> value;) fields.push_back(std::move(value));
    if (fields.size() < 2) return std::nullopt;
    return fields;
}

std::optional<int> RunningProcess::parent() const {
    const std::optional<std::vector<std::string>> fields = statFields();
    return fields ? number<int>(field(*fields, 4)) : std::nullopt;
}

bool RunningProcess::ended() const {
    const std::optional<std::vector<std::string>> fields = statFields();
    if (!fields) return true;
    // The state letter: Z for a process that has exited but is not yet collected, X while it
    // is being taken away.
    const std::string_view state = field(*fields, 3);
    return state == "Z" || state == "X";
}

std::optional<std::uint64_t> RunningProcess::startTicks() const {
    const std::optional<std::vector<std::string>> fields = statFields();
    return fields ? number<std::uint64_t>(field(*fields, 22)) : std::nullopt;
}

std::optional<ProcessStamp> RunningProcess::stamp() const {
    const std::optional<std::uint64_t> start = startTicks();
    const std::optional<std::string> boot = bootId(procRoot_);
    if (!start || !boot) return std::nullopt;
    return ProcessStamp{*boot, pid_, *start};
}

std::optional<FileTime> RunningProcess::startTime() const {
    const std::optional<std::uint64_t> ticks = startTicks();
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!ticks || perSecond <= 0) return std::nullopt;
    // The start is counted on the clock that runs from boot; the wall clock's time of it is
    // now less the time since.
    timespec sinceBoot{};
    timespec wall{};
    ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    ::clock_gettime(CLOCK_REALTIME, &wall);
    const double started =
        secondsOf(wall) - (secondsOf(sinceBoot) - static_cast<double>(*ticks) / static_cast<double>(perSecond));
    const auto seconds = static_cast<std::int64_t>(started);
    return FileTime{seconds, static_cast<std::int64_t>((started - static_cast<double>(seconds)) * 1e9)};
}

std::optional<std::string> RunningProcess::image() const {
    const std::optional<std::vector<std::string>> fields = statFields();
    const std::optional<std::filesystem::path> exe = executable();
    if (!fields || !exe) return std::nullopt;
    // Where its code, data, heap, stack, command line and environment lie (fields 26 to 28 and
    // 45 to 51 of the stat line). A process may read them of its own user's processes; of
    // others it reads zeros, and the command line stands in for them.
    std::string stamp = exe->string();
    bool placed = false;
    for (const std::size_t number : {26, 27, 28, 45, 46, 47, 48, 49, 50, 51}) {
        const std::string_view value = field(*fields, static_cast<std::size_t>(number));
        placed = placed || (!value.empty() && value != "0");
        stamp += " ";
        stamp += value;
    }
    if (!placed) {
        const std::optional<std::vector<std::string>> line = arguments();
        if (!line) return std::nullopt;
        for (const std::string& argument : *line) stamp += '\0' + argument;
    }
    return stamp;
}

std::optional<std::filesystem::path> RunningProcess::executable() const {
    std::optional<std::string> target = linkText(folder_ / "exe");
    if (!target) return std::nullopt;
    // The system marks an executable replaced since it started; the name is still its own.
    constexpr std::string_view deleted = " (deleted)";
    if (target->ends_with(deleted)) target->resize(target->size() - deleted.size());
    return std::filesystem::path(*target);
}

HeldFile RunningProcess::openExecutable() const {
    return HeldFile(::open((folder_ / "exe").c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
}

std::optional<std::vector<std::string>> RunningProcess::arguments() const { return nulSeparated(folder_ / "cmdline"); }

std::optional<std::vector<std::string>> RunningProcess::environment() const {
    return nulSeparated(folder_ / "environ");
}

std::optional<unsigned> RunningProcess::user() const {
    const std::optional<std::string> status = smallFile(folder_ / "status");
    if (!status) return std::nullopt;
    const std::size_t at = status->find("\nUid:");
    if (at == std::string::npos) return std::nullopt;
    std::istringstream line(status->substr(at + 5));
    unsigned id = 0;
    if (!(line >> id)) return std::nullopt;
    return id;
}

std::optional<FileStatus> RunningProcess::workingFolder() const {
    try {
        return fileStatus(folder_ / "cwd");
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<std::filesystem::path> RunningProcess::workingFolderPath() const {
    const std::optional<std::string> path = linkText(folder_ / "cwd");
    if (!path || !path->starts_with('/') || path->ends_with(" (deleted)")) return std::nullopt;
    return std::filesystem::path(*path);
}

HeldFile RunningProcess::openFile(const std::string& path) const {
    if (path.empty()) return {};
    // "cwd" leads to the process's working folder itself, even when its path changed; from
    // there the system resolves the rest, links and ".." alike. Opened for its path only first,
    // so that a pipe or a device is never opened for reading.
    const std::filesystem::path named = path.front() == '/' ? std::filesystem::path(path) : folder_ / "cwd" / path;
    HeldFile found(::open(named.c_str(), O_PATH | O_CLOEXEC));
    const std::optional<FileStatus> status = found.status();
    if (!status || !status->regular) return {};
    return HeldFile(::open(("/proc/self/fd/" + std::to_string(found.fd())).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
}

bool RunningProcess::holds(const ChannelEnd& end) const {
    std::error_code error;
    std::filesystem::directory_iterator files(folder_ / "fd", error);
    if (error) return false;
    for (const std::filesystem::directory_entry& entry : files) {
        const std::optional<std::string> target = linkText(entry.path());
        if (!target) continue;
        const bool terminal = end.terminal.has_value();
        if (terminal ? (*target != "/dev/ptmx" && *target != "/dev/pts/ptmx") : *target != end.link) continue;
        if (!end.writes && !terminal) return true;
        // Which end of a pipe, and which terminal a master side serves, the file's details say.
        const std::optional<std::string> details = smallFile(folder_ / "fdinfo" / entry.path().filename());
        if (!details) continue;
        if (terminal) {
            const std::optional<std::string_view> index = detail(*details, "tty-index");
            if (index && number<int>(*index) == end.terminal) return true;
            continue;
        }
        const std::optional<std::string_view> flags = detail(*details, "flags");
        if (!flags) continue;
        unsigned mode = 0;
        const auto [unused, failed] = std::from_chars(flags->data(), flags->data() + flags->size(), mode, 8);
        if (failed != std::errc()) continue;
        if (((mode & O_ACCMODE) == O_WRONLY) == *end.writes && (mode & O_ACCMODE) != O_RDWR) return true;
    }
    return false;
}

std::optional<std::string_view> environmentValue(const std::vector<std::string>& environment, std::string_view name) {
    for (const std::string& variable : environment) {
        if (variable.size() > name.size() && variable.starts_with(name) && variable[name.size()] == '=') {
            return std::string_view(variable).substr(name.size() + 1);
        }
    }
    return std::nullopt;
}

} // namespace kelvo
