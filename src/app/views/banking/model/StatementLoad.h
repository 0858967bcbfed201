#pragma once

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

#include "core/import/StatementFile.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

/// What reading a statement file gives: the table and its name with the mapping detected for
/// it, or why the file cannot be used.
struct StatementLoaded {
    StatementRead read;
    StatementMapping detected;
};
using StatementOutcome = std::variant<StatementLoaded, StatementProblem>;

/// Reads a statement file off the main thread so the window stays responsive (one too small to
/// show its progress is read at once): the bytes in chunks (a file past `statementFileLimit` is
/// refused before it is read, and only a regular file is read: the descriptor is checked after
/// opening, so a pipe or a device put in its place never blocks), then the table and the
/// detected mapping. One reading at a time; a new one or `cancel` drops the one before, whose
/// outcome is never delivered. Owned by the sheet that starts it, on the main thread; its worker
/// holds only shared state, so it may outlive the loader and end by itself.
class StatementLoad : public QObject {
    Q_OBJECT
public:
    explicit StatementLoad(QObject* parent = nullptr);
    ~StatementLoad() override;

    /// Starts reading `path`; `monthFirst` decides dates that read both ways, `preferred` the
    /// encoding of bytes that read equally well in several (`statementEncoding`). A file that
    /// shows no progress is read, and its outcome delivered, before this returns.
    void start(const std::filesystem::path& path, bool monthFirst, StatementEncoding preferred);
    /// Drops the reading under way: nothing is delivered for it.
    void cancel();
    [[nodiscard]] bool isRunning() const { return running_; }
    /// Whether the file being read is large enough to show its progress (a few thousand rows).
    [[nodiscard]] bool showsProgress() const { return showsProgress_; }
    /// The share read so far, 0 to 1.
    [[nodiscard]] double progress() const;

    /// The bytes from which a reading shows its progress.
    static constexpr std::uint64_t progressFrom = 256 * 1024;

    /// Reads `path` on the calling thread, as the worker does; `stop` ends it early (none).
    [[nodiscard]] static std::optional<StatementOutcome> read(const std::filesystem::path& path, bool monthFirst,
                                                              StatementEncoding preferred,
                                                              const std::atomic<bool>* stop = nullptr,
                                                              std::atomic<double>* progress = nullptr);

Q_SIGNALS:
    /// The reading ended with its outcome (never for a cancelled one).
    void finished(const kelvo::StatementOutcome& outcome);
    /// The share read moved on.
    void progressed(double share);

private:
    struct Shared {
        std::atomic<bool> stop{false};
        std::atomic<double> progress{0};
    };
    std::shared_ptr<Shared> shared_;
    QFutureWatcher<std::optional<StatementOutcome>>* watcher_ = nullptr;
    bool running_ = false;
    bool showsProgress_ = false;
    int timer_ = 0;

protected:
    void timerEvent(QTimerEvent* event) override;
};

} // namespace kelvo
