#include "core/mcp/AgentWorkspaces.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/books/LocalizedName.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/json/JsonReader.h"
#include "core/platform/AppFolders.h"
#include "core/platform/FileError.h"
#include "core/platform/FileLock.h"
#include "core/platform/RecentPaths.h"
#include "core/platform/RunningProcess.h"

namespace kelvo {
namespace {

constexpr std::string_view settingsPlace = "Kelvo \u2192 Settings \u2192 AI agents";

// What a call without books in view is told; the caller ends it with what else it can do.
constexpr std::string_view welcomeSentence =
    "No books are open in Kelvo: it shows its welcome screen. Ask the user to open or create books there";

// A text argument: a string, or a number's text as every tool reads it; none when absent or null.
std::optional<std::string> stringMember(const JSONValue& arguments, std::string_view key) {
    const JSONValue* value = arguments[key];
    return value != nullptr ? value->string() : std::nullopt;
}

std::string upperASCII(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::filesystem::path expandTilde(const std::string& path) {
    if (path == "~" || path.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
            return std::filesystem::path(home) / path.substr(path.size() > 1 ? 2 : 1);
        }
    }
    return path;
}

bool exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// The books a call passing `name` as `workspace` reaches: the first by books name, else by file
// name, else by path, each ignoring case but the path; none when no books answer to it.
const WorkspaceRef* refNamed(const std::vector<WorkspaceRef>& refs, const std::string& name) {
    const auto pass = [&](auto&& matches) -> const WorkspaceRef* {
        const auto at = std::find_if(refs.begin(), refs.end(), matches);
        return at == refs.end() ? nullptr : &*at;
    };
    const WorkspaceRef* found =
        pass([&](const WorkspaceRef& ref) { return UnicodeText::equalIgnoringCase(ref.name, name); });
    if (found == nullptr) {
        found = pass([&](const WorkspaceRef& ref) {
            return UnicodeText::equalIgnoringCase(std::filesystem::path(ref.path).stem().string(), name);
        });
    }
    if (found == nullptr) {
        const std::string expanded = expandTilde(name).string();
        found = pass([&](const WorkspaceRef& ref) { return ref.path == expanded; });
    }
    return found;
}

// The languages books can be made in; any other code ("system") means the interface language.
constexpr std::string_view languages[] = {"en", "id", "es", "fr", "de", "pt", "ja", "zh-Hans", "ar"};

} // namespace

AgentFolders AgentFolders::standard() {
    std::filesystem::path documents;
    if (const char* set = std::getenv("XDG_DOCUMENTS_DIR"); set != nullptr && *set == '/') {
        documents = set;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        documents = std::filesystem::path(home) / "Documents";
    } else {
        throw FileError(FileError::Case::inspect, "~/Documents", ENOENT);
    }
    return AgentFolders{AppFolders::data(), documents};
}

AgentWorkspaces::AgentWorkspaces(Preferences& preferences, AgentFolders folders, AgentNotices notices)
    : preferences_(preferences),
      folders_(std::move(folders)),
      notices_(std::move(notices)),
      requests_(folders_.data / "agent-requests.json") {}

// MARK: Preferences

std::filesystem::path AgentWorkspaces::currentURL() const {
    if (auto path = preferences_.value("lastWorkspacePath").string(); path && !path->empty()) return *path;
    return folders_.data / ("Kelvo Sample." + std::string(WorkspaceFile::fileExtension));
}

bool AgentWorkspaces::showsBooks() const {
    // A mark without a stamp, or the stamp of a window app that has ended, was left by a run
    // that quit or crashed on the welcome window: the next launch opens the books.
    const JSONValue stored = preferences_.value("welcomeOpen");
    const std::optional<std::string_view> mark = stored.stringView();
    const std::optional<ProcessStamp> window = mark ? ProcessStamp::parse(*mark) : std::nullopt;
    return !window || !window->running();
}

JSONValue AgentWorkspaces::welcomeMark() {
    const std::optional<ProcessStamp> own = RunningProcess(static_cast<int>(::getpid())).stamp();
    return own ? JSONValue(own->text()) : JSONValue(true);
}

bool AgentWorkspaces::reachAll() const { return preferences_.value("agentReachAllWorkspaces").flag().value_or(true); }

AgentToolbox::ToolSet AgentWorkspaces::toolSet() const {
    return preferences_.value("agentToolSet").string() == "essential" ? AgentToolbox::ToolSet::essential
                                                                      : AgentToolbox::ToolSet::all;
}

CreatePolicy AgentWorkspaces::createPolicy() const {
    const JSONValue value = preferences_.value("agentCreateWorkspaces");
    if (value.kind() != JSONValue::Kind::string) return CreatePolicy::ask;
    return enumFromName<CreatePolicy>(*value.string()).value_or(CreatePolicy::ask);
}

// MARK: Listing and resolving

std::optional<std::string> AgentWorkspaces::booksName(const std::filesystem::path& path) {
    try {
        // Books this server works on are kept decoded; after its own save they need no reading.
        if (auto kept = files_.find(path); kept != files_.end()) return kept->second->load().name;
        const FileStatus status = fileStatus(path);
        if (auto found = names_.find(path); found != names_.end() && found->second.first == status) {
            return found->second.second;
        }
        const JsonDocument document = JsonReader::parseOwned(readFile(path, WorkspaceFile::sizeLimit));
        const auto name = document.root().find("name");
        if (!name || !name->isString()) return std::nullopt;
        names_[path] = {status, std::string(name->stringValue())};
        return std::string(name->stringValue());
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::vector<WorkspaceRef> AgentWorkspaces::list() {
    const std::string open = RecentPaths::standardized(currentURL().string());
    std::vector<std::string> paths{open};
    const JSONValue recentValue = preferences_.value("recentWorkspaces");
    if (const JSONValue::Array* recent = recentValue.array()) {
        for (const JSONValue& item : *recent) {
            if (auto path = item.string(); path && item.kind() == JSONValue::Kind::string) {
                paths.push_back(RecentPaths::standardized(*path));
            }
        }
    }
    const bool shown = showsBooks();
    std::vector<WorkspaceRef> refs;
    for (const std::string& path : RecentPaths::existing(paths, [](const std::string& p) { return exists(p); })) {
        std::string name = booksName(path).value_or(std::filesystem::path(path).stem().string());
        refs.push_back(WorkspaceRef{std::move(name), path, shown && path == open});
    }
    return refs;
}

std::shared_ptr<CachedBooksFile> AgentWorkspaces::cached(const std::filesystem::path& path) {
    std::shared_ptr<CachedBooksFile>& file = files_[path];
    if (!file) file = std::make_shared<CachedBooksFile>(path);
    return file;
}

WorkspaceTarget AgentWorkspaces::resolve(const std::optional<std::string>& name) {
    const std::vector<WorkspaceRef> refs = list();
    const WorkspaceRef* found = nullptr;
    const bool shown = showsBooks();
    if (!name) {
        if (refs.empty()) throw ToolError("No workspace is open in Kelvo.");
        if (!shown) {
            throw ToolError(std::string(welcomeSentence) +
                            (reachAll() ? ", or pass `workspace` with one of the books list_workspaces names." : "."));
        }
        found = &refs.front();
    } else {
        found = refNamed(refs, *name);
        if (found == nullptr) {
            std::string names;
            for (const WorkspaceRef& ref : refs) names += (names.empty() ? "" : ", ") + ref.name;
            throw ToolError("No workspace named \u201C" + *name +
                            "\u201D. Call list_workspaces for the names: " + names + ".");
        }
        if (!found->isOpen && !reachAll()) {
            if (!shown) {
                throw ToolError(std::string(welcomeSentence) + ". Only the books open there are shared with agents.");
            }
            throw ToolError("Only the workspace open in Kelvo (" + refs.front().name +
                            ") is shared with agents. The user can change this in " + std::string(settingsPlace) + ".");
        }
    }
    return booksFileTarget(found->name, cached(found->path));
}

// MARK: Creating books

JSONValue AgentWorkspaces::handle(const JSONValue& arguments, const std::string& agent) {
    AgentWorkspaceRequest request;
    request.id = Uuid::random();
    request.agent = agent;
    request.name = std::string(UnicodeText::trimmingBlanks(stringMember(arguments, "name").value_or("")));
    if (request.name.empty()) throw ToolError("name is required");
    request.currency = upperASCII(stringMember(arguments, "currency").value_or("USD"));
    if (request.currency.size() != 3 ||
        !std::all_of(request.currency.begin(), request.currency.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        throw ToolError("currency must be a 3-letter code, e.g. USD");
    }
    request.chartTemplate = stringMember(arguments, "chart").value_or("services");
    if (!enumFromName<ChartTemplate>(request.chartTemplate)) {
        throw ToolError("chart must be services, products, freelancer or minimal");
    }
    request.tax = stringMember(arguments, "tax").value_or("none");
    if (!enumFromName<TaxStyle>(request.tax)) throw ToolError("tax must be none, salesTax or vat");
    // Read as every agent's number is, so that 5.5 stays 5.5 and "5,5" is refused rather than
    // taken as 55; kept as its plain text in the request a user may be asked to approve.
    const std::optional<Decimal> rate = AgentToolbox::decimal(arguments["tax_rate"], "tax_rate");
    if (rate && (rate->isNegative() || *rate > Decimal(100))) {
        throw ToolError("tax_rate must be a percent between 0 and 100, e.g. 11");
    }
    request.taxRate = rate ? rate->toString() : "0";
    request.language = stringMember(arguments, "language").value_or(interfaceLanguage());

    switch (createPolicy()) {
    case CreatePolicy::off:
        throw ToolError("Creating workspaces is turned off. The user can allow it in " + std::string(settingsPlace) +
                        ".");
    case CreatePolicy::ask:
        // A request that cannot be written is refused with the file's error: the agent must
        // not tell the user they are being asked when they are not.
        requests_.update([&](std::vector<AgentWorkspaceRequest>& list) { list.push_back(request); });
        if (notices_) notices_(AgentNotice{"com.kelvo.agent.workspaceRequest", std::nullopt, {}});
        return JSONValue::makeObject({{"status", "needs_approval"},
                                      {"message", "Kelvo is asking the user to create \u201C" + request.name +
                                                      "\u201D. If they agree it appears in list_workspaces."}});
    case CreatePolicy::allow: break;
    }
    const std::filesystem::path file = create(request);
    if (notices_) {
        notices_(
            AgentNotice{"com.kelvo.agent.workspaceCreated", file.string(), {{"agent", agent}, {"name", request.name}}});
    }
    // Books listed before the new ones under the same name would take the calls that pass it:
    // the agent is told to pass the file instead.
    const std::vector<WorkspaceRef> refs = list();
    const WorkspaceRef* reached = refNamed(refs, request.name);
    const bool nameReachesThem = reached == nullptr || reached->path == RecentPaths::standardized(file.string());
    const std::string next =
        nameReachesThem ? std::string("Pass this name as `workspace` to other tools to work in the new books.")
                        : "Other books are named \u201C" + reached->name +
                              "\u201D too: pass this file as `workspace` to other tools to work in the new books.";
    return JSONValue::makeObject(
        {{"status", "created"}, {"name", request.name}, {"file", file.string()}, {"next", next}});
}

std::filesystem::path AgentWorkspaces::proposedFile(const std::filesystem::path& documents, std::string_view name,
                                                    const std::function<bool(const std::filesystem::path&)>& taken) {
    const std::filesystem::path folder = documents / "Kelvo";
    std::filesystem::path path;
    for (int number = 1; number < 1'000'000; ++number) {
        path = folder / WorkspaceFile::fileNameFor(name, number);
        if (!taken(path)) break;
    }
    return path;
}

std::filesystem::path AgentWorkspaces::create(const AgentWorkspaceRequest& request) {
    const std::filesystem::path folder = folders_.documents / "Kelvo";
    std::error_code error;
    makePrivateFolders(folder);
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, error);
    if (error) throw FileError(FileError::Case::inspect, folder, error.value());

    // Room for " 999999" and the extension; the file is created exclusively, so a file made
    // by someone else after a name was found free is never replaced, and for the user alone, as
    // the save keeps its bits.
    std::filesystem::path file;
    for (int number = 1; number < 1'000'000; ++number) {
        const std::filesystem::path path = realFolder / WorkspaceFile::fileNameFor(request.name, number);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            file = path;
            break;
        }
        if (errno != EEXIST) throw FileError(FileError::Case::write, path, errno);
    }
    if (file.empty() || file.parent_path() != realFolder) throw FileError(FileError::Case::write, folder, EEXIST);

    const std::string interface = interfaceLanguage();
    const bool offered = std::find(std::begin(languages), std::end(languages), request.language) != std::end(languages);
    const Decimal rate = JSONValue(request.taxRate).decimal().value_or(Decimal()) / Decimal(100);
    // The account names go through the books' name hook in the language of the new books; books
    // in the interface language name none, and follow it when the user chooses another.
    Workspace language;
    language.profile.documentLanguage = offered ? request.language : interface;
    const StoredNames names = [&language](std::string_view text) { return localizedTableName(text, language); };
    Workspace books = starter(request.name, CurrencyCode(request.currency),
                              enumFromName<ChartTemplate>(request.chartTemplate).value_or(ChartTemplate::services),
                              enumFromName<TaxStyle>(request.tax).value_or(TaxStyle::none), rate, names);
    if (language.profile.documentLanguage != interface) books.profile.documentLanguage = language.profile.documentLanguage;
    try {
        // The empty file was made here a moment ago and is replaced whole.
        WorkspaceFile(file).save(books, WorkspaceFile::SaveMode::overwrite);
    } catch (...) {
        std::filesystem::remove(file, error);
        throw;
    }

    std::vector<JSONValue> recent;
    const JSONValue storedValue = preferences_.value("recentWorkspaces");
    if (const JSONValue::Array* stored = storedValue.array()) {
        for (const JSONValue& item : *stored) {
            if (item.string() != file.string()) recent.push_back(item);
        }
    }
    recent.insert(recent.begin() + (recent.empty() ? 0 : 1), JSONValue(file.string()));
    if (recent.size() > 9) recent.resize(9);
    preferences_.set("recentWorkspaces", JSONValue(std::move(recent)));
    return file;
}

} // namespace kelvo
