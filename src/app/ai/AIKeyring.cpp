#include "app/ai/AIKeyring.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include "app/l10n/Tr.h"

namespace kelvo {

namespace {

// How long a keyring may take to answer before the call gives up (a locked keyring waiting
// for a prompt nobody answers must not freeze the window).
constexpr int answerMs = 15000;

// Runs `job` to its end on a local event loop; false when it did not finish in time.
bool runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(answerMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

QString account(const Uuid& provider) { return QString::fromStdString(provider.toString()); }

} // namespace

QString noKeyringSentence(const QString& reason) {
    const QString advice = kelvo::tr("Kelvo keeps API keys only in this computer’s keyring, and no keyring could "
                                     "keep this one. Start a Secret Service such as GNOME Keyring or KWallet, then "
                                     "save the key again.");
    return reason.isEmpty() ? advice : advice + QStringLiteral(" (") + reason + QStringLiteral(")");
}

std::optional<std::string> SecretServiceKeyring::key(const Uuid& provider) {
    QKeychain::ReadPasswordJob job(QString::fromUtf8(service));
    job.setKey(account(provider));
    if (!runJob(job) || job.error() != QKeychain::NoError) return std::nullopt;
    return job.textData().toStdString();
}

std::optional<QString> SecretServiceKeyring::set(const std::string& key, const Uuid& provider) {
    QKeychain::WritePasswordJob job(QString::fromUtf8(service));
    job.setKey(account(provider));
    job.setTextData(QString::fromStdString(key));
    if (!runJob(job)) return noKeyringSentence(kelvo::tr("the keyring did not answer"));
    if (job.error() != QKeychain::NoError) return noKeyringSentence(job.errorString());
    return std::nullopt;
}

void SecretServiceKeyring::remove(const Uuid& provider) {
    QKeychain::DeletePasswordJob job(QString::fromUtf8(service));
    job.setKey(account(provider));
    (void)runJob(job);
}

std::optional<std::string> MemoryKeyring::key(const Uuid& provider) {
    const auto found = keys_.find(provider);
    return found == keys_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<QString> MemoryKeyring::set(const std::string& key, const Uuid& provider) {
    keys_[provider] = key;
    return std::nullopt;
}

void MemoryKeyring::remove(const Uuid& provider) { keys_.erase(provider); }

} // namespace kelvo
