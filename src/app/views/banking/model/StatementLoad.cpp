#include "app/views/banking/model/StatementLoad.h"

#include <QTimerEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/import/Spreadsheet.h"
#include "core/import/StatementColumns.h"

namespace kelvo {

namespace {

// The bytes of a regular file of at most `statementFileLimit`, read in chunks; none when
// stopped. A problem when the file is no regular file, too large or cannot be read.
std::variant<std::string, StatementProblem, std::monostate> bytesOf(const std::filesystem::path& path,
                                                                    const std::atomic<bool>* stop,
                                                                    std::atomic<double>* progress) {
    const auto unreadable = [&] {
        if (Spreadsheet::isExcel(path))
            return StatementProblem{"Couldn\u2019t read the file", Spreadsheet::ReadError::unreadable().what()};
        return StatementProblem::unreadable();
    };
    // Opened without blocking and checked on the descriptor: what is read is what was checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return unreadable();
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return unreadable();
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > statementFileLimit) {
        ::close(fd);
        return StatementProblem::tooLarge();
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    while (true) {
        if (stop && stop->load()) {
            ::close(fd);
            return std::monostate{};
        }
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return unreadable();
        }
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > statementFileLimit) {
            ::close(fd);
            return StatementProblem::tooLarge();
        }
        if (progress && size > 0) progress->store(0.8 * static_cast<double>(bytes.size()) / static_cast<double>(size));
    }
    ::close(fd);
    return bytes;
}

} // namespace

StatementLoad::StatementLoad(QObject* parent) : QObject(parent) {}

StatementLoad::~StatementLoad() { cancel(); }

std::optional<StatementOutcome> StatementLoad::read(const std::filesystem::path& path, bool monthFirst,
                                                    StatementEncoding preferred,
                                                    const std::atomic<bool>* stop, std::atomic<double>* progress) {
    auto bytes = bytesOf(path, stop, progress);
    if (std::holds_alternative<std::monostate>(bytes)) return std::nullopt;
    if (auto* problem = std::get_if<StatementProblem>(&bytes)) return StatementOutcome(*problem);
    std::variant<StatementRead, StatementProblem> read =
        readStatement(std::get<std::string>(bytes), path.filename().string(), std::nullopt, preferred);
    if (stop && stop->load()) return std::nullopt;
    if (auto* problem = std::get_if<StatementProblem>(&read)) return StatementOutcome(*problem);
    StatementLoaded loaded{std::move(std::get<StatementRead>(read)), {}};
    loaded.detected = detect(loaded.read.table, monthFirst, DetectionControl{.stop = stop});
    if (progress) progress->store(1);
    if (stop && stop->load()) return std::nullopt;
    return StatementOutcome(std::move(loaded));
}

void StatementLoad::start(const std::filesystem::path& path, bool monthFirst, StatementEncoding preferred) {
    cancel();
    shared_ = std::make_shared<Shared>();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    showsProgress_ = !error && size >= progressFrom;
    // A regular file too small to show its progress is read at once: that takes less than the
    // window's next frame, and what it leads to (the columns, with the keys in them) is shown
    // before the window takes the keyboard back from the panel it was picked in. A larger one,
    // or what is no regular file, is read off the main thread.
    if (!error && !showsProgress_) {
        const std::optional<StatementOutcome> outcome = read(path, monthFirst, preferred);
        if (outcome) Q_EMIT finished(*outcome);
        return;
    }
    running_ = true;
    watcher_ = new QFutureWatcher<std::optional<StatementOutcome>>(this);
    const std::shared_ptr<Shared> shared = shared_;
    connect(watcher_, &QFutureWatcherBase::finished, this, [this, watcher = watcher_, shared] {
        watcher->deleteLater();
        if (watcher != watcher_ || shared->stop.load()) return;
        watcher_ = nullptr;
        running_ = false;
        if (timer_) killTimer(timer_);
        timer_ = 0;
        const std::optional<StatementOutcome> outcome = watcher->result();
        if (outcome) Q_EMIT finished(*outcome);
    });
    watcher_->setFuture(QtConcurrent::run([path, monthFirst, preferred, shared] {
        return read(path, monthFirst, preferred, &shared->stop, &shared->progress);
    }));
    if (showsProgress_) timer_ = startTimer(50);
}

void StatementLoad::cancel() {
    if (shared_) shared_->stop.store(true);
    if (watcher_) {
        // The worker ends by itself; its watcher goes when it does, delivering nothing.
        watcher_ = nullptr;
    }
    running_ = false;
    if (timer_) killTimer(timer_);
    timer_ = 0;
}

double StatementLoad::progress() const { return shared_ ? shared_->progress.load() : 0; }

void StatementLoad::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timer_) Q_EMIT progressed(progress());
}

} // namespace kelvo

#include "moc_StatementLoad.cpp"
