#include "core/agent/AgentFiles.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/agent/AgentTool.h"
#include "core/agent/AgentToolbox.h"
#include "core/base/Error.h"
#include "core/books/Attachments.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/AppFolders.h"

namespace kelvo::AgentFiles {

namespace {

namespace fs = std::filesystem;

// `path` with its links followed as far as it exists; none when it cannot be resolved.
std::optional<fs::path> resolved(const fs::path& path) {
    std::error_code error;
    fs::path made = fs::weakly_canonical(path, error);
    if (error || made.empty()) return std::nullopt;
    return made;
}

// Whether `path` is `folder` or lies below it, component by component.
bool within(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    (void)inPath;
    return inFolder == folder.end();
}

fs::path expanded(const std::string& text) {
    if (text == "~" || text.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            return fs::path(home) / text.substr(std::min<std::size_t>(2, text.size()));
        }
    }
    return fs::path(text);
}

// A place the user gave the books: a folder (or file) and whether hidden names below it are
// refused.
struct Given {
    fs::path path;
    bool hiddenRefused = false;

    [[nodiscard]] bool holds(const fs::path& file) const {
        if (!within(file, path)) return false;
        if (!hiddenRefused) return true;
        const fs::path below = file.lexically_relative(path);
        // The place itself has no name below it that could be hidden.
        if (below == ".") return true;
        return std::none_of(below.begin(), below.end(),
                            [](const fs::path& part) { return part.native().starts_with('.'); });
    }
};

std::optional<fs::path> dataFolder() {
    try {
        return resolved(AppFolders::data());
    } catch (const Error&) {
        return std::nullopt; // no home folder: no data folder and no chat copies either
    }
}

// The place of the books' own files: their folder, or only their attachments folder for books
// kept right in the home folder or in the program's data folder, which hold far more than the
// books; none when the call knows no books file.
std::optional<fs::path> booksPlace(const std::optional<fs::path>& data) {
    const std::optional<fs::path>& booksFile = AgentToolbox::booksURL();
    if (!booksFile) return std::nullopt;
    const std::optional<fs::path> folder = resolved(booksFile->parent_path());
    const char* home = std::getenv("HOME");
    const std::optional<fs::path> homeFolder = home != nullptr && *home != '\0' ? resolved(fs::path(home)) : std::nullopt;
    const bool holdsMore = !folder || (homeFolder && within(*homeFolder, *folder)) ||
                           (data && (within(*data, *folder) || within(*folder, *data)));
    if (!holdsMore) return folder;
    return resolved(AttachmentFolder(*booksFile).url());
}

std::vector<Given> givenPlaces(const Workspace& books, const std::optional<fs::path>& data,
                               const std::optional<fs::path>& ownPlace) {
    std::vector<Given> given;
    const auto add = [&given](const fs::path& path, bool hiddenRefused) {
        std::error_code error;
        if (!fs::exists(path, error)) return;
        if (std::optional<fs::path> made = resolved(path)) given.push_back(Given{std::move(*made), hiddenRefused});
    };
    if (ownPlace) add(*ownPlace, true);
    for (const std::string& file : books.setup.files) {
        if (fs::path(file).is_absolute()) add(file, false);
    }
    if (data) add(*data / "Agent" / "Files", false);
    return given;
}

} // namespace

fs::path readable(const std::string& text, const Workspace& books) {
    const std::optional<fs::path>& booksFile = AgentToolbox::booksURL();
    // A relative path is taken from the folder the server runs in, as the agent program that
    // started it (and whose folder it shares) means it.
    std::error_code error;
    const fs::path path = fs::absolute(expanded(text), error);
    const std::optional<fs::path> data = dataFolder();
    const std::optional<fs::path> ownPlace = booksPlace(data);
    const std::optional<fs::path> file = error ? std::nullopt : resolved(path);
    if (file) {
        for (const Given& place : givenPlaces(books, data, ownPlace)) {
            if (place.holds(*file)) return *file;
        }
    }
    const std::string ownFolder =
        booksFile && resolved(booksFile->parent_path()) == ownPlace ? "the books' folder" : "the books' attachments folder";
    const std::string instead =
        ". Pass the content as text instead, or ask the user to add the file to the chat or hand it over for setup.";
    // Below the books' own place only hidden names are kept back: say so, rather than list the
    // places the file already lies in.
    if (file && ownPlace && within(*file, *ownPlace)) {
        throw ToolError("Kelvo doesn't open, attach or import hidden files (a name starting with \".\") of " +
                        ownFolder + " for agents, so it didn't open " + text + instead);
    }
    std::string places = "the files handed over for setup and the files added to the chat";
    if (ownPlace) places = "those in " + ownFolder + ", " + ownPlace->string() + ", " + places;
    throw ToolError("Kelvo lets agents open only the files the user gave these books (" + places +
                    "), so it didn't open " + text + instead);
}

} // namespace kelvo::AgentFiles
