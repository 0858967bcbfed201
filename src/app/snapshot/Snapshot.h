#pragma once

#include <QSizeF>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/snapshot/SnapshotFrame.h"

class QImage;
class QPixmap;
class QWidget;

namespace kelvo {

/// The off-screen renderer: one view, in the snapshot wrapping, into one PNG file. Main thread
/// only; each call blocks its caller for the whole shot.
namespace Snapshot {

/// Turns of the main event loop a still shot waits before its capture, each of `turnMs`.
inline constexpr int stillTurns = 6;
/// The length of one settle turn in milliseconds.
inline constexpr int turnMs = 50;

/// Renders `view` into the PNG file `file`: wraps it (`SnapshotFrame`), shows it off-screen,
/// runs the event loop for six turns of 0.05 s, lays it out, paints it, captures the window
/// with its popovers and sheets and writes the picture through `writePNG`. Without a size the
/// view takes its own, measured again after the turns (a sheet that grew while it settled);
/// a size of zero or less on either side renders, writes and prints
/// nothing. The picture has the screen's pixels per point (2 in a snapshot run, unless "--1x").
void render(const SnapshotView& view, std::optional<QSizeF> size, const std::filesystem::path& file);

/// The run's window size ("--size", else 1440 × 900) in points, as `render` and a drive take it.
[[nodiscard]] QSizeF windowPoints();

/// Writes `picture` as PNG to `file` through a temporary file in the same folder and a rename,
/// so a shot is either whole or absent. Prints "wrote " and the file name, followed by
/// `detail` when given; when the write fails, "failed to write ", the file name and the
/// reason. Gives whether the file was written.
bool writePNG(const QImage& picture, const std::filesystem::path& file, std::string_view detail = {});
/// The same for a grabbed widget.
bool writePNG(const QPixmap& picture, const std::filesystem::path& file, std::string_view detail = {});

/// Runs the main event loop for `turns` turns of 0.05 s each: timers, posted events, layout
/// and repaints that fall due then run before the caller goes on. Never adaptive.
void runTurns(int turns, int milliseconds = turnMs);

/// The seconds since `since` on the steady clock with one decimal ("2.4"): how a run reports the
/// time each of its stages took.
[[nodiscard]] std::string secondsSince(std::chrono::steady_clock::time_point since);

/// Prints one line to standard output at once (the run's report).
void say(std::string_view line);

/// Prints one line to standard error at once and marks the run failed: a shot or a file that
/// could not be written, a check that did not hold, a fixture step that could not be taken. The
/// run still makes what it can, then exits non-zero.
void fail(std::string_view line);

/// Runs `shoot`, which writes the shot `file`; when it wrote no such file and failed no shot of
/// its own, fails the run with "failed to shoot " and the file name. A file of that name left by
/// an earlier run is removed first, so it is never taken for the shot.
void shootOrFail(const std::filesystem::path& file, const std::function<void()>& shoot);

/// How many times `fail` was called in this process: a run fails when the count grew while it ran.
[[nodiscard]] std::size_t failures() noexcept;

} // namespace Snapshot

} // namespace kelvo
