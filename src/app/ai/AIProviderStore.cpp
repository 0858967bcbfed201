#include "app/ai/AIProviderStore.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <unordered_set>

#include <QPointer>

#include "app/ai/AIKeyring.h"
#include "core/json/JsonCoding.h"
#include "core/platform/FileError.h"
#include "core/platform/AppFolders.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"
#include "core/preferences/Preferences.h"
#include "core/provider/CurlTransport.h"

namespace kelvo {

namespace {

AIProviderStore* installed = nullptr;

std::optional<AIUsageLog> readLog(const std::filesystem::path& file) {
    try {
        return decodeJson<AIUsageLog>(readFile(file, 64u << 20));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The records on disk, followed by those in memory that the disk lacks (kept only in memory
// while a write failed), in their order.
AIUsageLog merged(AIUsageLog onDisk, const AIUsageLog& inMemory) {
    std::unordered_multiset<AIUsageRecord> stored(onDisk.records.begin(), onDisk.records.end());
    for (const AIUsageRecord& record : inMemory.records) {
        if (const auto found = stored.find(record); found != stored.end())
            stored.erase(found);
        else
            onDisk.records.push_back(record);
    }
    return onDisk;
}

} // namespace

std::string modelChoice(const Uuid& provider, const std::string& model) { return provider.toString() + "|" + model; }

AIProviderStore::AIProviderStore(Preferences& preferences, std::filesystem::path dataFolder, AIKeyring& keyring,
                                 QObject* parent)
    : QObject(parent), preferences_(preferences), dataFolder_(std::move(dataFolder)), keyring_(keyring) {
    // One unreadable record spoils the whole list, which then stays as stored until the next save.
    const JSONValue stored = preferences_.value("aiProviders");
    if (stored.array()) {
        try {
            providers_ = decodeJson<std::vector<AIProvider>>(stored.text());
        } catch (const std::exception&) {
            providers_.clear();
        }
    }
    if (std::optional<AIUsageLog> read = readLog(logFile())) log_ = std::move(*read);
}

AIProviderStore::~AIProviderStore() {
    if (installed == this) installed = nullptr;
}

AIProviderStore& AIProviderStore::shared() {
    if (installed) return *installed;
    static SecretServiceKeyring keyring;
    static AIProviderStore store(Preferences::standard(), AppFolders::data(), keyring);
    return store;
}

void AIProviderStore::install(AIProviderStore* store) { installed = store; }

std::optional<AIProvider> AIProviderStore::provider(const Uuid& id) const {
    const auto found = std::find_if(providers_.begin(), providers_.end(), [&](const AIProvider& p) { return p.id == id; });
    return found == providers_.end() ? std::nullopt : std::optional<AIProvider>(*found);
}

void AIProviderStore::save(AIProvider provider, const std::optional<std::string>& key, QObject* receiver,
                           SaveAnswer saved) {
    if (!key || key->empty()) {
        keep(std::move(provider));
        if (saved) saved(std::nullopt);
        return;
    }
    const Uuid id = provider.id;
    // The keyring answers the store, which outlives the sheet that asked.
    keyring_.set(*key, id, this,
                 [this, provider = std::move(provider), waiting = QPointer<QObject>(receiver), cancellable = receiver != nullptr,
                  saved = std::move(saved)](std::optional<QString> failure) mutable {
                     if (cancellable && !waiting) {
                         if (!failure) keptAfterCancel(provider);
                         return;
                     }
                     if (!failure) keep(std::move(provider));
                     if (saved) saved(std::move(failure));
                 });
}

void AIProviderStore::keptAfterCancel(const AIProvider& provider) {
    // Cancel stores nothing: the key the keyring kept all the same is taken out again.
    keyring_.remove(provider.id);
    const auto found =
        std::find_if(providers_.begin(), providers_.end(), [&](const AIProvider& p) { return p.id == provider.id; });
    if (found == providers_.end()) return;
    // A listed provider's old key was replaced by that late store, so it has none now: its
    // hint says so, and the sheet asks for a key again.
    found->keyHint.clear();
    persist();
    Q_EMIT providersChanged();
}

void AIProviderStore::keep(AIProvider provider) {
    const auto found =
        std::find_if(providers_.begin(), providers_.end(), [&](const AIProvider& p) { return p.id == provider.id; });
    if (found != providers_.end())
        *found = std::move(provider);
    else
        providers_.push_back(std::move(provider));
    persist();
    Q_EMIT providersChanged();
}

void AIProviderStore::remove(const Uuid& id) {
    std::erase_if(providers_, [&](const AIProvider& p) { return p.id == id; });
    keyring_.remove(id);
    persist();
    Q_EMIT providersChanged();
}

void AIProviderStore::markUnavailable(const std::string& modelID, const Uuid& providerID) {
    const auto found =
        std::find_if(providers_.begin(), providers_.end(), [&](const AIProvider& p) { return p.id == providerID; });
    if (found == providers_.end()) return;
    const auto model =
        std::find_if(found->models.begin(), found->models.end(), [&](const AIModel& m) { return m.id == modelID; });
    if (model == found->models.end()) return;
    model->unavailable = true;
    persist();
    Q_EMIT providersChanged();
}

std::optional<AIProviderStore::Selection> AIProviderStore::resolve(std::string_view choice) const {
    const std::size_t bar = choice.find('|');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == choice.size()) return std::nullopt;
    const std::optional<Uuid> id = Uuid::parse(choice.substr(0, bar));
    if (!id) return std::nullopt;
    const std::optional<AIProvider> found = provider(*id);
    if (!found) return std::nullopt;
    const std::string modelID(choice.substr(bar + 1));
    if (std::optional<AIModel> model = found->model(modelID)) return Selection{*found, std::move(*model)};
    return Selection{*found, AIModel{modelID, modelID, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
                                     std::nullopt, std::nullopt, std::nullopt}};
}

std::vector<std::pair<AIProvider, std::vector<AIModel>>> AIProviderStore::choices() const {
    std::vector<std::pair<AIProvider, std::vector<AIModel>>> result;
    for (const AIProvider& provider : providers_)
        if (!provider.models.empty()) result.emplace_back(provider, provider.models);
    return result;
}

void AIProviderStore::record(AIUsageRecord record) {
    bool added = false;
    std::error_code missing;
    if (std::filesystem::is_directory(dataFolder_, missing)) {
        try {
            // The preferences' own lock: every process that writes the log takes it.
            const std::filesystem::path& preferences = preferences_.path();
            makePrivateFolders(preferences.parent_path());
            const FileLock lock(preferences.parent_path() / ("." + preferences.filename().string() + ".lock"));
            // What another process (an MCP server, a second window) wrote since is kept.
            if (std::optional<AIUsageLog> onDisk = readLog(logFile())) {
                log_ = merged(std::move(*onDisk), log_);
            } else if (std::error_code missing; std::filesystem::exists(logFile(), missing) && !keepAside(logFile())) {
                // A log that does not read is kept aside whole rather than written over; where
                // it cannot be moved, the record stays in memory.
                throw FileError(FileError::Case::write, logFile(), EEXIST);
            }
            log_.add(record);
            added = true;
            writeFileAtomically(logFile(), encodeJson(log_));
        } catch (const std::exception&) {
            // The record stays in memory; the next successful write stores it.
        }
    }
    if (!added) log_.add(std::move(record));
    Q_EMIT logChanged();
}

double AIProviderStore::resetDate(double now) const {
    const double start = AIUsageLog::monthStart(now);
    return AIUsageLog::monthStart(start + 32 * 86'400.0);
}

std::optional<std::string> AIProviderStore::key(const Uuid& provider) const { return keyring_.key(provider); }

std::shared_ptr<HttpTransport> AIProviderStore::transport() const {
    if (!transport_) transport_ = std::make_shared<CurlTransport>();
    return transport_;
}

void AIProviderStore::setTransport(std::shared_ptr<HttpTransport> transport) { transport_ = std::move(transport); }

void AIProviderStore::persist() {
    std::string text;
    try {
        text = encodeJson(providers_);
    } catch (const std::exception&) {
        // A price or limit JSON cannot hold: the stored list is kept as it was.
        return;
    }
    try {
        preferences_.set("aiProviders", JSONValue::parse(text));
    } catch (const std::exception&) {
        // An unwritable preferences file leaves the list in memory; its next save tries again.
    }
}

} // namespace kelvo

#include "moc_AIProviderStore.cpp"
