#include "app/ai/AIKeyring.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include "app/l10n/Tr.h"

namespace kelvo {

namespace {

// How long a read or a delete waits for the keyring before its caller goes on without it (a
// locked keyring waiting for a prompt nobody answers must not hold the window). The job itself
// is never cut short.
constexpr int answerMs = 15000;

// What a job answered, copied out as it finished: a job deletes itself after its answer.
struct JobAnswer {
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString text;
};

JobAnswer answerOf(QKeychain::Job& job) {
    JobAnswer answer{job.error(), job.errorString(), {}};
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(&job)) answer.text = read->textData();
    return answer;
}

// Prepares `job`, made with new: it deletes itself once it has answered, and no sooner, since
// the keychain library calls back into it until then.
template <typename Job>
Job* newJob(const Uuid& provider) {
    auto* job = new Job(QString::fromUtf8(AIKeyring::service));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(provider.toString()));
    return job;
}

// Starts `job` and waits on a local event loop for its answer; none when the keyring has not
// answered in time, and the job then goes on alone to its end.
std::optional<JobAnswer> waitFor(QKeychain::Job* job) {
    QEventLoop loop;
    std::optional<JobAnswer> answer;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        answer = answerOf(*done);
        loop.quit();
    });
    QTimer::singleShot(answerMs, &loop, &QEventLoop::quit);
    job->start();
    if (!answer) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer;
}

} // namespace

QString noKeyringSentence(const QString& reason) {
    const QString advice = kelvo::tr("Kelvo keeps API keys only in this computer’s keyring, and no keyring could "
                                     "keep this one. Start a Secret Service such as GNOME Keyring or KWallet, then "
                                     "save the key again.");
    return reason.isEmpty() ? advice : advice + QStringLiteral(" (") + reason + QStringLiteral(")");
}

std::optional<std::string> SecretServiceKeyring::key(const Uuid& provider) {
    const std::optional<JobAnswer> answer = waitFor(newJob<QKeychain::ReadPasswordJob>(provider));
    if (!answer || answer->error != QKeychain::NoError) return std::nullopt;
    return answer->text.toStdString();
}

void SecretServiceKeyring::set(const std::string& key, const Uuid& provider, QObject* receiver, Answer answered) {
    auto* job = newJob<QKeychain::WritePasswordJob>(provider);
    job->setTextData(QString::fromStdString(key));
    if (receiver && answered) {
        QObject::connect(job, &QKeychain::Job::finished, receiver, [answered = std::move(answered)](QKeychain::Job* done) {
            const JobAnswer answer = answerOf(*done);
            answered(answer.error == QKeychain::NoError ? std::nullopt
                                                        : std::optional<QString>(noKeyringSentence(answer.errorString)));
        });
    }
    job->start();
}

void SecretServiceKeyring::remove(const Uuid& provider) { (void)waitFor(newJob<QKeychain::DeletePasswordJob>(provider)); }

std::optional<std::string> MemoryKeyring::key(const Uuid& provider) {
    const auto found = keys_.find(provider);
    return found == keys_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void MemoryKeyring::set(const std::string& key, const Uuid& provider, QObject* receiver, Answer answered) {
    keys_[provider] = key;
    if (receiver && answered) answered(std::nullopt);
}

void MemoryKeyring::remove(const Uuid& provider) { keys_.erase(provider); }

} // namespace kelvo
