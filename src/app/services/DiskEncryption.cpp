#include "app/services/DiskEncryption.h"

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QThreadPool>

namespace kelvo::DiskEncryption {

namespace fs = std::filesystem;

namespace {

// One line of mountinfo: the device number ("major:minor"), where it is mounted, its file
// system type and its source.
struct Mount {
    std::string device;
    std::string point;
    std::string type;
    std::string source;
};

// mountinfo writes a space, tab, line end or backslash in a path as a backslash and three
// octal digits.
std::string unescaped(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string_view::npos) {
                text += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

std::optional<std::vector<Mount>> readMounts(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::vector<Mount> mounts;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string_view> fields;
        std::string_view rest(line);
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            fields.push_back(rest.substr(0, space));
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
        // id, parent, device, root, mount point, options, optional fields..., "-", type, source
        std::size_t dash = 6;
        while (dash < fields.size() && fields[dash] != "-") ++dash;
        if (fields.size() < 6 || dash + 2 >= fields.size()) continue;
        mounts.push_back({std::string(fields[2]), unescaped(fields[4]), std::string(fields[dash + 1]),
                          unescaped(fields[dash + 2])});
    }
    return mounts;
}

bool contains(const std::string& point, const std::string& path) {
    if (point == "/") return true;
    return path == point || (path.size() > point.size() && path.compare(0, point.size(), point) == 0 &&
                             path[point.size()] == '/');
}

std::optional<std::string> firstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    return line;
}

// Whether the block device whose folder is `device`, or one it is built on (its "slaves"), is a
// dm-crypt target; none when the folder is not there.
std::optional<bool> cryptBelow(const fs::path& device, int depth) {
    std::error_code error;
    if (!fs::is_directory(device, error)) return std::nullopt;
    const std::optional<std::string> uuid = firstLine(device / "dm" / "uuid");
    if (uuid && uuid->starts_with("CRYPT-")) return true;
    if (depth >= 16) return false; // a loop of links, not a real stack of devices
    for (fs::directory_iterator it(device / "slaves", error), end; !error && it != end; it.increment(error)) {
        if (cryptBelow(it->path(), depth + 1) == true) return true;
    }
    return false;
}

// The folder under `sys` of the block device a mount comes from: by its device number, or, for
// file systems with numbers of their own (btrfs), by the device its source names.
std::optional<fs::path> deviceFolder(const fs::path& sys, const Mount& mount) {
    if (!mount.device.starts_with("0:")) return sys / "dev" / "block" / mount.device;
    constexpr std::string_view mapper = "/dev/mapper/";
    if (mount.source.starts_with(mapper)) {
        const std::string name = mount.source.substr(mapper.size());
        std::error_code error;
        for (fs::directory_iterator it(sys / "class" / "block", error), end; !error && it != end;
             it.increment(error)) {
            if (firstLine(it->path() / "dm" / "name") == name) return it->path();
        }
        return std::nullopt;
    }
    if (mount.source.starts_with("/dev/")) return sys / "class" / "block" / fs::path(mount.source).filename();
    return std::nullopt;
}

} // namespace

std::optional<bool> isOn(const Places& places) {
    const std::optional<std::vector<Mount>> mounts = readMounts(places.mountInfo);
    if (!mounts) return std::nullopt;
    const std::string home = places.home.generic_string();
    // The last of the longest matching mount points is the one on top.
    const Mount* holder = nullptr;
    for (const Mount& mount : *mounts) {
        if (contains(mount.point, home) && (holder == nullptr || mount.point.size() >= holder->point.size()))
            holder = &mount;
    }
    if (holder == nullptr) return std::nullopt;
    if (holder->type == "ecryptfs") return true;
    const std::optional<fs::path> device = deviceFolder(places.sys, *holder);
    if (!device) return std::nullopt;
    return cryptBelow(*device, 0);
}

void isOnInBackground(std::function<void(std::optional<bool>)> done) {
    const std::string home = QDir::homePath().toStdString();
    QThreadPool::globalInstance()->start([home, done = std::move(done)] {
        std::error_code error;
        fs::path resolved = fs::weakly_canonical(home, error);
        const std::optional<bool> answer = error ? std::nullopt : isOn(Places{.home = resolved});
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) return;
        QMetaObject::invokeMethod(app, [done, answer] { done(answer); }, Qt::QueuedConnection);
    });
}

} // namespace kelvo::DiskEncryption
