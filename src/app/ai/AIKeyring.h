#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

/// Where the API keys of the configured providers live: one secret per provider id, under the
/// service "Kelvo AI keys". Keys never go anywhere else: not into the preferences, the books,
/// backups, logs or error sentences.
///
/// Calls block their caller until the keyring answers (at most a few seconds) and run on the
/// main thread; implementations keep no state of their own beyond what they store.
class AIKeyring {
public:
    /// The keyring service every key is stored under.
    static constexpr const char* service = "Kelvo AI keys";

    virtual ~AIKeyring() = default;
    /// The key stored for `provider`, or none (also when the keyring cannot be reached).
    [[nodiscard]] virtual std::optional<std::string> key(const Uuid& provider) = 0;
    /// Stores `key` for `provider`. Gives none when it is stored, else a sentence for the user
    /// that says why not and what to do (it never holds the key). Nothing is written anywhere
    /// else when the keyring fails.
    [[nodiscard]] virtual std::optional<QString> set(const std::string& key, const Uuid& provider) = 0;
    /// Deletes the key of `provider`, if any; failures are ignored.
    virtual void remove(const Uuid& provider) = 0;
};

/// The desktop keyring through the Secret Service API (GNOME Keyring, KWallet), by QtKeychain,
/// never with its plain-text fallback.
class SecretServiceKeyring : public AIKeyring {
public:
    std::optional<std::string> key(const Uuid& provider) override;
    std::optional<QString> set(const std::string& key, const Uuid& provider) override;
    void remove(const Uuid& provider) override;
};

/// Keys held in memory only, for snapshot runs and tests: nothing reaches the user's keyring.
class MemoryKeyring : public AIKeyring {
public:
    std::optional<std::string> key(const Uuid& provider) override;
    std::optional<QString> set(const std::string& key, const Uuid& provider) override;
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
