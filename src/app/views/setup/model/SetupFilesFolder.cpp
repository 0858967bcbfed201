#include "app/views/setup/model/SetupFilesFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "app/l10n/Tr.h"
#include "core/books/WorkspaceFile.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"

namespace kelvo::SetupFilesFolder {

namespace fs = std::filesystem;

namespace {

// The standardized form two paths of the same item share: absolute, "." and ".." taken out.
fs::path standardized(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) absolute = path;
    fs::path normal = absolute.lexically_normal();
    // A folder given with a trailing slash names the same item without it.
    if (normal.filename().empty() && normal.has_parent_path() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

bool occupied(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Copies the regular file `from` to the new name `to`, for the user alone (0600) whatever the
// original's bits; never over anything at `to`, a link included.
bool copyPrivately(const fs::path& from, const fs::path& to) {
    try {
        (void)writeNewFile(to.parent_path(), to.stem().string(), to.extension().string(), readFile(from),
                           NewFileName::exact);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// A new folder for the user alone; false when anything is there already.
bool makeNewPrivateFolder(const fs::path& folder) { return ::mkdir(folder.c_str(), 0700) == 0; }

// Copies the chosen item's regular files and folders to `destination`. Links inside it are left
// out, so nothing outside the chosen item is reached and nothing in it is reached twice; the
// copy's own folder is left out too, as it may lie inside a chosen folder (found as the same
// folder on disk, whatever path leads to it). The chosen item
// itself is what the user picked, a link to it included.
bool copyRegular(const fs::path& from, const fs::path& destination, const fs::path& skipped) {
    std::error_code error;
    const fs::file_status chosen = fs::status(from, error);
    if (error) return false;
    if (fs::is_regular_file(chosen)) return copyPrivately(from, destination);
    if (!fs::is_directory(chosen) || !makeNewPrivateFolder(destination)) return false;
    for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::file_status status = it->symlink_status(error);
        if (error) return false;
        const fs::path target = destination / fs::relative(it->path(), from, error);
        if (error) return false;
        if (fs::is_directory(status)) {
            // The same folder on disk, under whatever name the walk reaches it (a chosen link
            // to the books' folder reaches the copy's folder under the link's name).
            std::error_code unknown;
            if (standardized(it->path()) == skipped || fs::equivalent(it->path(), skipped, unknown)) {
                it.disable_recursion_pending();
                continue;
            }
            if (!makeNewPrivateFolder(target)) return false;
        } else if (fs::is_regular_file(status)) {
            if (!copyPrivately(it->path(), target)) return false;
        }
    }
    return !error;
}

} // namespace

fs::path folder(const std::optional<fs::path>& booksFile, const fs::path& documents, const std::string& booksName) {
    const fs::path parent = booksFile ? booksFile->parent_path() : documents;
    const QString named = kelvo::tr("%@ Setup files", QString::fromStdString(booksName));
    std::string safe = WorkspaceFile::safeName(named.toStdString(), 0);
    if (safe == "." || safe == "..") safe = "Setup files";
    return parent / safe;
}

std::optional<std::string> copyInto(const fs::path& folder, const fs::path& source) {
    std::error_code error;
    try {
        makePrivateFolders(folder);
    } catch (const FileError&) {
        // The copy below fails and says so.
    }
    const fs::path from = standardized(source);
    const fs::path name = from.filename();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    fs::path destination = folder / name;
    if (standardized(destination) == from) return from.string();
    const std::string stem = name.stem().string();
    std::string extension = name.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    for (int counter = 2; occupied(destination); ++counter)
        destination = folder / (stem + " " + std::to_string(counter) + "." + extension);
    if (!copyRegular(from, destination, standardized(folder))) {
        // The name was free: what is there now is this copy's beginning, not the user's.
        fs::remove_all(destination, error);
        return std::nullopt;
    }
    return standardized(destination).string();
}

std::vector<std::string> added(std::vector<std::string> list, const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
    return list;
}

std::vector<std::string> relocated(std::vector<std::string> list, const std::string& old, const std::string& copy) {
    const auto entry = std::find(list.begin(), list.end(), old);
    if (entry == list.end()) return list;
    if (copy == old || std::find(list.begin(), list.end(), copy) == list.end())
        *entry = copy;
    else
        list.erase(entry);
    return list;
}

std::vector<std::string> removed(std::vector<std::string> list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

bool isSpreadsheet(const std::string& path) {
    std::string extension = fs::path(path).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "xlsx" || extension == "xls" || extension == "csv" || extension == "numbers";
}

std::optional<std::uintmax_t> size(const std::string& path) {
    std::error_code error;
    const fs::path item(path);
    const fs::file_status status = fs::status(item, error);
    if (error || !fs::exists(status)) return std::nullopt;
    if (fs::is_directory(status)) {
        // A handed-over folder: the bytes of the files in it.
        std::uintmax_t total = 0;
        for (auto it = fs::recursive_directory_iterator(item, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error))
            if (it->is_regular_file(error)) total += it->file_size(error);
        return total;
    }
    const std::uintmax_t bytes = fs::file_size(item, error);
    if (error) return std::nullopt;
    return bytes;
}

} // namespace kelvo::SetupFilesFolder
