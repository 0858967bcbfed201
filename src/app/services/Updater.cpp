/*
 * Fetches the update feed, decodes it and turns the outcome into one `State` that observers follow
 * through `stateChanged`. `checkIfDue` applies the conditions for an automatic check and then goes
 * through `check`, which hands the response to `answer` before running the caller's callback. The
 * time stamp behind the daily limit is stored only after a feed was decoded, so a failed check
 * does not use up the day.
 */
#include "app/services/Updater.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "app/l10n/Tr.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

constexpr double secondsPerDay = 86400;
constexpr int timeoutMilliseconds = 15000;

// One GET with no cached answer; the manager lives as long as the process's main thread.
void fetchFromNetwork(const QUrl& url, std::function<void(std::optional<Updater::Response>)> done) {
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(timeoutMilliseconds);
    // The feed answers where it is asked: a redirect elsewhere is no answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager->get(request);
    // The reply is also the context object, so the callback, and the `done` it holds, go away with
    // it.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means no HTTP answer came, as after a time-out. Error statuses and unfollowed
        // redirects do have one; they are passed on, and `answer` turns them down for not being
        // 200.
        if (!status.isValid()) {
            done(std::nullopt);
            return;
        }
        done(Updater::Response{status.toInt(), reply->readAll().toStdString()});
    });
}

} // namespace

Updater::Config Updater::Config::build() {
    Config config;
    config.feed = feedURL(QStringLiteral(KELVO_UPDATE_FEED));
    config.runningVersion = KELVO_APP_VERSION;
    return config;
}

Updater::Updater(Preferences& preferences, Config config, bool snapshotRun, Fetch fetch, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      config_(std::move(config)),
      snapshotRun_(snapshotRun),
      fetch_(fetch ? std::move(fetch) : Fetch(&fetchFromNetwork)),
      checksAutomatically_(preferences.value("checkUpdates").flag().value_or(true)) {}

std::optional<QUrl> Updater::feedURL(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// The value is written even when unchanged, so a default that was merely assumed becomes a stored
// choice; the signal is sent only on a real change.
void Updater::setChecksAutomatically(bool on) {
    const bool changed = on != checksAutomatically_;
    checksAutomatically_ = on;
    preferences_.set("checkUpdates", JSONValue(on));
    if (changed) Q_EMIT checksAutomaticallyChanged();
}

void Updater::setState(State state) {
    if (state == state_) return;
    state_ = std::move(state);
    Q_EMIT stateChanged();
}

void Updater::checkIfDue(std::function<void(const UpdateFeed&)> onAvailable) {
    if (!checksAutomatically_ || !isConfigured() || snapshotRun_) return;
    // A missing or unreadable stamp is the distant past: due.
    const std::optional<double> last = preferences_.value("lastUpdateCheck").number();
    // A stamp 90,000 seconds old is past 86,400 and leads to a check; one exactly 86,400 seconds
    // old does not yet.
    if (last && Clock::now() - *last <= secondsPerDay) return;
    check([self = QPointer<Updater>(this), onAvailable = std::move(onAvailable)] {
        // `available` is set only together with a feed, which makes the dereference valid.
        if (self && self->state_.kind == State::Kind::available && onAvailable) onAvailable(*self->state_.feed);
    });
}

void Updater::check(std::function<void()> done) {
    if (!config_.feed) {
        if (done) done();
        return;
    }
    // Replaces the previous outcome, so a release found earlier is not on offer while the new
    // check runs.
    setState(State{State::Kind::checking, 0, std::nullopt, {}});
    fetch_(*config_.feed, [self = QPointer<Updater>(this), done = std::move(done)](std::optional<Response> response) {
        // When the updater is gone, `done` is not called either.
        if (!self) return;
        // The state must be settled before `done` runs: the callback from `checkIfDue` reads
        // `state_`.
        self->answer(response);
        if (done) done();
    });
}

void Updater::answer(const std::optional<Response>& response) {
    std::optional<UpdateFeed> feed;
    if (response && response->status == 200) {
        try {
            feed = decodeJson<UpdateFeed>(response->body);
        } catch (const std::exception&) {
            // A body that does not decode ends in the same `failed` state as no connection.
            feed.reset();
        }
    }
    if (!feed) {
        setState(State{State::Kind::failed, 0, std::nullopt,
                       kelvo::tr("Couldn’t reach the update server. Check your connection and try again.")});
        return;
    }
    const double now = Clock::now();
    preferences_.set("lastUpdateCheck", JSONValue(now));
    // The version is compared before the feed is moved into the state.
    if (UpdateFeed::isNewer(feed->version, config_.runningVersion)) {
        setState(State{State::Kind::available, 0, std::move(feed), {}});
    } else {
        setState(State{State::Kind::upToDate, now, std::nullopt, {}});
    }
}

} // namespace kelvo

#include "moc_Updater.cpp"
