#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "core/base/Uuid.h"
#include "core/provider/AIProvider.h"
#include "core/provider/AIUsage.h"

namespace kelvo {

class AIKeyring;
class HttpTransport;
class Preferences;

/// The window app's one registry of configured language-model providers and the owner of the
/// usage log. The provider list lives in the preferences ("aiProviders", never in a books
/// file), each provider's key in the keyring (`AIKeyring`), the usage log in "AIUsage.json" of
/// the program's data folder.
///
/// Main thread only. The preferences and the keyring must outlive the store. The list is read
/// once, when the store is made; `providersChanged` and `logChanged` follow every change.
class AIProviderStore : public QObject {
    Q_OBJECT
public:
    /// A provider and one of its models, or a stand-alone model entry for an id it no longer lists.
    using Selection = std::pair<AIProvider, AIModel>;

    /// A store over `preferences`, keeping its log in `dataFolder` (which it never creates: without
    /// it the log stays in memory) and its keys in `keyring`.
    AIProviderStore(Preferences& preferences, std::filesystem::path dataFolder, AIKeyring& keyring,
                    QObject* parent = nullptr);
    ~AIProviderStore() override;

    /// The process's store, made on first use over the standard preferences, the data folder and
    /// the desktop keyring, unless `install` put another in place first.
    [[nodiscard]] static AIProviderStore& shared();
    /// Makes `store` the process's shared store (snapshot runs and tests install one over a
    /// keyring in memory); the caller keeps it alive while it is installed, none goes back.
    static void install(AIProviderStore* store);

    [[nodiscard]] const std::vector<AIProvider>& providers() const noexcept { return providers_; }
    [[nodiscard]] const AIUsageLog& log() const noexcept { return log_; }
    [[nodiscard]] AIKeyring& keyring() const noexcept { return keyring_; }

    /// The first provider with that id.
    [[nodiscard]] std::optional<AIProvider> provider(const Uuid& id) const;
    /// What a save answers: none when the provider is saved, else the keyring's sentence.
    using SaveAnswer = std::function<void(std::optional<QString> failure)>;
    /// Adds `provider`, or replaces the one with its id in place, once the keyring has stored
    /// `key` when it is given and not empty (an absent or empty key keeps the stored one): at
    /// once without a key or with a keyring in memory, else when the desktop's keyring answers,
    /// however long its password prompt waits. When the keyring cannot keep the key nothing is
    /// saved. `saved` hears the outcome while `receiver` lives; a receiver gone before the
    /// keyring answered cancels the save: nothing of the draft is saved, and a key the keyring
    /// kept all the same is deleted again. For a listed provider that late store replaced its
    /// old key, so the provider is left without a key (its hint cleared) for the user to enter
    /// one again. A null receiver never cancels.
    void save(AIProvider provider, const std::optional<std::string>& key, QObject* receiver, SaveAnswer saved);
    /// Removes every provider with that id and its key (the key also when no provider had it).
    void remove(const Uuid& id);
    /// Marks the model no longer offered by the provider; nothing when either is unknown.
    void markUnavailable(const std::string& modelID, const Uuid& providerID);
    /// The provider and model a saved choice ("<provider id>|<model id>") names.
    [[nodiscard]] std::optional<Selection> resolve(std::string_view choice) const;
    /// The providers with at least one model, each with all of its models, in provider order.
    [[nodiscard]] std::vector<std::pair<AIProvider, std::vector<AIModel>>> choices() const;
    /// Adds `record` to the log and writes the log, merged with what another process wrote,
    /// atomically under the preferences' lock; a failed write keeps the record in memory.
    void record(AIUsageRecord record);
    /// When monthly limits start over: the first instant of the next calendar month here.
    [[nodiscard]] double resetDate(double now) const;

    /// The stored key of `provider`.
    [[nodiscard]] std::optional<std::string> key(const Uuid& provider) const;

    /// The transport every provider request of the app goes through; the snapshot renderer
    /// installs one that answers offline.
    [[nodiscard]] std::shared_ptr<HttpTransport> transport() const;
    void setTransport(std::shared_ptr<HttpTransport> transport);

    /// The usage log file.
    [[nodiscard]] std::filesystem::path logFile() const { return dataFolder_ / "AIUsage.json"; }

Q_SIGNALS:
    void providersChanged();
    void logChanged();

private:
    void persist();
    void keep(AIProvider provider);
    void keptAfterCancel(const AIProvider& provider);

    Preferences& preferences_;
    std::filesystem::path dataFolder_;
    AIKeyring& keyring_;
    std::vector<AIProvider> providers_;
    AIUsageLog log_;
    mutable std::shared_ptr<HttpTransport> transport_;
};

/// The text of a saved model choice: the provider's id, "|" and the model's id.
[[nodiscard]] std::string modelChoice(const Uuid& provider, const std::string& model);

} // namespace kelvo
