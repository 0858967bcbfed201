#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "app/ai/AIKeyring.h"

namespace kelvo::test {

/// A keyring whose stores wait, as a locked desktop keyring's do while it asks for its
/// password, until the test answers them: the key is kept when the answer says so, and the
/// answer reaches the caller only while its receiver lives. Reads and deletes answer at once.
class HeldKeyring : public AIKeyring {
public:
    std::optional<std::string> key(const Uuid& provider) override {
        const auto found = keys_.find(provider);
        return found == keys_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void set(const std::string& key, const Uuid& provider, QObject* receiver, Answer answered) override {
        waiting_.push_back({key, provider, QPointer<QObject>(receiver), std::move(answered)});
    }
    void remove(const Uuid& provider) override { keys_.erase(provider); }

    /// How many stores wait for an answer.
    [[nodiscard]] std::size_t waiting() const noexcept { return waiting_.size(); }
    /// Answers the oldest waiting store: kept when `failure` is none.
    void answer(std::optional<QString> failure = std::nullopt) {
        Waiting first = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        if (!failure) keys_[first.provider] = first.key;
        if (first.receiver && first.answered) first.answered(std::move(failure));
    }

private:
    struct Waiting {
        std::string key;
        Uuid provider;
        QPointer<QObject> receiver;
        Answer answered;
    };
    std::vector<Waiting> waiting_;
    std::map<Uuid, std::string> keys_;
};

} // namespace kelvo::test
