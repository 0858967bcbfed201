/*
 * Turns views into PNG files and keeps the run's report and failure count. `render` frames a view,
 * lets the event loop settle it and passes the picture to `writePNG`; both forms of that end in
 * one template, which reports through `say` or `fail`. The count that `fail` raises is shared by
 * the whole process and is never reset, so callers compare it before and after their work.
 */
#include <cstdio>
#include "app/snapshot/Snapshot.h"

#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QTimer>

#include <atomic>
#include <iostream>

#include "app/snapshot/PngEncoder.h"
#include "app/snapshot/SnapshotOptions.h"

namespace kelvo::Snapshot {

namespace {

std::string fileName(const std::filesystem::path& file) { return file.filename().string(); }

QImage asImage(const QImage& picture) { return picture; }
QImage asImage(const QPixmap& picture) { return picture.toImage(); }

template <typename Picture>
bool write(const Picture& picture, const std::filesystem::path& file, std::string_view detail) {
    // Until `commit` renames the temporary file, a file already at this path stays untouched,
    // whichever step fails.
    QSaveFile out(QString::fromStdString(file.string()));
    QString reason;
    const QByteArray png = encodePNG(asImage(picture));
    if (png.isEmpty()) {
        reason = QStringLiteral("nothing was drawn");
    } else if (!out.open(QIODevice::WriteOnly)) {
        reason = out.errorString();
    } else if (out.write(png) != png.size()) {
        reason = out.errorString();
        out.cancelWriting();
    } else if (!out.commit()) {
        reason = out.errorString();
    }
    // `reason` doubles as the result: each failed branch fills it, and empty counts as written.
    if (!reason.isEmpty()) {
        fail("failed to write " + fileName(file) + ": " + reason.toStdString());
        return false;
    }
    say("wrote " + fileName(file) + std::string(detail));
    return true;
}

} // namespace

void say(std::string_view line) { std::cout << line << std::endl; }

namespace {
std::atomic<std::size_t> failuresSaid{0};
} // namespace

// Standard output is flushed first so that the two streams keep their order when they share a
// terminal. The relaxed count orders no other data between threads.
void fail(std::string_view line) {
    failuresSaid.fetch_add(1, std::memory_order_relaxed);
    std::cout << std::flush;
    std::cerr << line << std::endl;
}

std::size_t failures() noexcept { return failuresSaid.load(std::memory_order_relaxed); }

void shootOrFail(const std::filesystem::path& file, const std::function<void()>& shoot) {
    std::error_code ignored;
    // The error code keeps `remove` from throwing when the file cannot be removed.
    std::filesystem::remove(file, ignored);
    const std::size_t before = failures();
    shoot();
    // A shot that already reported its failure is not counted twice: with 2 failures before and 3
    // after, nothing is added; with 2 and 2 and no file, this makes it 3.
    if (failures() == before && !std::filesystem::exists(file, ignored)) fail("failed to shoot " + fileName(file));
}

std::string secondsSince(std::chrono::steady_clock::time_point since) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count());
    return text;
}

void runTurns(int turns, int milliseconds) {
    for (int i = 0; i < turns; ++i) {
        // Each turn has its own loop, ended by its timer: 6 turns of 50 ms wait about 300 ms,
        // however little there is to do.
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

bool writePNG(const QImage& picture, const std::filesystem::path& file, std::string_view detail) {
    return write(picture, file, detail);
}

bool writePNG(const QPixmap& picture, const std::filesystem::path& file, std::string_view detail) {
    return write(picture, file, detail);
}

void render(const SnapshotView& view, std::optional<QSizeF> size, const std::filesystem::path& file) {
    SnapshotFrame frame(view, size);
    // Leaves without a line or a failure; inside `shootOrFail` the absent file is then what fails
    // the run.
    if (frame.shotSize().isEmpty()) return;
    frame.showOffScreen();
    runTurns(stillTurns);
    // A view at its own size that grew or shrank while it settled is shot at its new size.
    frame.refit();
    // The grab paints the laid-out window into the picture: one paint, not two.
    frame.layOut();
    const QPixmap picture = frame.grab();
    frame.hide();
    writePNG(picture, file);
}

QSizeF windowPoints() {
    const SnapshotSize window = windowSize();
    return {window.width, window.height};
}

} // namespace kelvo::Snapshot
