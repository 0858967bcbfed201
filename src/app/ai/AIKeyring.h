#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QString>

class QObject;

#include "core/base/Uuid.h"

namespace kelvo {

/// Where the API keys of the configured providers live: one secret per provider id, under the
/// service "Kelvo AI keys". Keys never go anywhere else: not into the preferences, the books,
/// backups, logs or error sentences.
///
/// Main thread only; implementations keep no state of their own beyond what they store. Reading
/// and deleting wait for the keyring's answer (at most a few seconds); storing never waits, as
/// storing into a locked keyring waits for the user to type its password, however long that takes.
class AIKeyring {
public:
    /// The keyring service every key is stored under.
    static constexpr const char* service = "Kelvo AI keys";
    /// What a store answers: none when the key is kept, else a sentence for the user that says
    /// why not and what to do (it never holds the key).
    using Answer = std::function<void(std::optional<QString> failure)>;

    virtual ~AIKeyring() = default;
    /// The key stored for `provider`, or none (also when the keyring cannot be reached).
    [[nodiscard]] virtual std::optional<std::string> key(const Uuid& provider) = 0;
    /// Stores `key` for `provider` and calls `answered` once the keyring has answered: before
    /// this returns for a keyring in memory, later from the event loop for the desktop's. The
    /// answer goes to `answered` only while `receiver` lives (none: no answer is wanted); the
    /// keyring's own request runs to its end either way. Nothing is written anywhere else when
    /// the keyring fails.
    virtual void set(const std::string& key, const Uuid& provider, QObject* receiver, Answer answered) = 0;
    /// Deletes the key of `provider`, if any; failures are ignored.
    virtual void remove(const Uuid& provider) = 0;
};

/// The desktop keyring through the Secret Service API (GNOME Keyring, KWallet), by QtKeychain,
/// never with its plain-text fallback.
/// Each request is a keychain job that lives until the keyring answers it (the library calls
/// back into the job then) and deletes itself after; a caller that stops waiting only stops
/// listening.
class SecretServiceKeyring : public AIKeyring {
public:
    std::optional<std::string> key(const Uuid& provider) override;
    void set(const std::string& key, const Uuid& provider, QObject* receiver, Answer answered) override;
    void remove(const Uuid& provider) override;
};

/// Keys held in memory only, for snapshot runs and tests: nothing reaches the user's keyring.
class MemoryKeyring : public AIKeyring {
public:
    std::optional<std::string> key(const Uuid& provider) override;
    void set(const std::string& key, const Uuid& provider, QObject* receiver, Answer answered) override;
    void remove(const Uuid& provider) override;
    /// How many keys it holds.
    [[nodiscard]] std::size_t size() const noexcept { return keys_.size(); }

private:
    std::map<Uuid, std::string> keys_;
};

/// The sentence shown when no keyring could keep a key: the keyring's own reason, then how to
/// get one.
[[nodiscard]] QString noKeyringSentence(const QString& reason);

} // namespace kelvo
