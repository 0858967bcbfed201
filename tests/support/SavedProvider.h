#pragma once

#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QTest>

#include "app/ai/AIProviderStore.h"

namespace kelvo::test {

/// Saves `provider` with `key` through `store` and gives what the save answered: none when it
/// was saved, else the keyring's sentence. A keyring in memory answers at once; the desktop's is
/// waited for with a generous deadline, past which the save is cancelled and a sentence saying
/// so is given.
inline std::optional<QString> saveProvider(AIProviderStore& store, AIProvider provider,
                                           const std::optional<std::string>& key) {
    QObject waiting;
    std::optional<std::optional<QString>> answer;
    store.save(std::move(provider), key, &waiting, [&answer](std::optional<QString> failure) { answer = std::move(failure); });
    if (!answer) (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 60000);
    return answer.value_or(QStringLiteral("the keyring gave no answer"));
}

} // namespace kelvo::test
