#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QUrl>

#include "core/records/Updates.h"

namespace kelvo {

class Preferences;

/// The check for a newer release of the program: one GET of a small JSON record, the update
/// feed, whose address is a build setting (a build without one never checks). It runs by
/// itself at most once a day at launch and on demand from the settings. It only reads the
/// record: nothing is downloaded or run; the settings show where the release can be had.
///
/// Main thread only; the answer of a fetch comes back there. The preferences must outlive the
/// updater. A fetch still running when the updater goes is answered into nothing.
class Updater : public QObject {
    Q_OBJECT
public:
    /// The outcome of the last or current check.
    struct State {
        enum class Kind : std::uint8_t { upToDate, available, failed, idle, checking };
        Kind kind = Kind::idle;
        /// When the check found nothing newer (seconds since 2001-01-01 UTC; `upToDate` only).
        double checkedAt = 0;
        /// The release on offer (`available` only).
        std::optional<UpdateFeed> feed;
        /// The sentence shown (`failed` only).
        QString message;
        friend bool operator==(const State&, const State&) = default;
    };

    /// What a fetch answered: an HTTP status and the body; none for no HTTP answer at all
    /// (no connection, a time-out).
    struct Response {
        int status = 0;
        std::string body;
    };
    /// Sends one GET to the address and calls back once on the main thread.
    using Fetch = std::function<void(const QUrl&, std::function<void(std::optional<Response>)>)>;

    /// Where the feed is and which version is running.
    struct Config {
        /// The feed's address; none: no update check in this build.
        std::optional<QUrl> feed;
        std::string runningVersion = "1.0.0";
        /// This build's settings.
        [[nodiscard]] static Config build();
    };

    /// `fetch` defaults to a network request with a 15 s time-out that ignores cached data.
    Updater(Preferences& preferences, Config config, bool snapshotRun, Fetch fetch = {}, QObject* parent = nullptr);

    [[nodiscard]] const State& state() const noexcept { return state_; }
    /// The automatic daily check; "checkUpdates", true when missing.
    [[nodiscard]] bool checksAutomatically() const noexcept { return checksAutomatically_; }
    /// Stores the value under "checkUpdates" on every assignment.
    void setChecksAutomatically(bool on);
    [[nodiscard]] bool isConfigured() const noexcept { return config_.feed.has_value(); }

    /// Starts a check when the automatic check is on, the build has a feed, this is no snapshot
    /// run and the last successful check is more than a day old; `onAvailable` runs only when
    /// a newer version was found.
    void checkIfDue(std::function<void(const UpdateFeed&)> onAvailable);
    /// Checks now; `done` runs when the state is settled (at once without a feed).
    void check(std::function<void()> done = {});

    /// The feed address of a setting's text: an https address; none for anything else (an
    /// empty text, another scheme, a malformed address), which leaves the build without a check.
    [[nodiscard]] static std::optional<QUrl> feedURL(const QString& text);

Q_SIGNALS:
    void stateChanged();
    void checksAutomaticallyChanged();

private:
    void setState(State state);
    void answer(const std::optional<Response>& response);

    Preferences& preferences_;
    Config config_;
    bool snapshotRun_;
    Fetch fetch_;
    State state_;
    bool checksAutomatically_;
};

} // namespace kelvo
