#pragma once

#include <QPointer>
#include <QSizeF>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/snapshot/SnapshotFrame.h"

namespace kelvo {

class PopoverSurface;

/// A live off-screen window for shots that need clicks: it opens a view in the snapshot
/// wrapping and keeps it open, so a fixture can click controls, wait for the popovers and
/// sheets those clicks open, and shoot the page, the popover or the sheet. Use: make it, then
/// any number of clicks, settles and shots, then `close()` (also done when it goes).
///
/// Waits are fixed counts of event-loop turns, never adaptive: 8 turns after opening and after
/// every click, up to 3 s for a popover. Fixtures target controls by object name
/// (`click("name")`); points are for the places a name cannot reach. Main thread only.
class Drive {
public:
    /// Opens `view` at `size` (none: its own size; a zero size gives an empty window) and
    /// settles 8 turns.
    explicit Drive(const SnapshotView& view, std::optional<QSizeF> size = std::nullopt);
    ~Drive();
    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;

    /// The drive window, with the wrapped view and its overlay layer.
    [[nodiscard]] SnapshotFrame& window() const { return *frame_; }
    /// The wrapped view.
    [[nodiscard]] QWidget* host() const { return frame_->view(); }

    /// Opens what `view` makes (with the drive window's view context) as a sheet on the drive
    /// window's overlay layer, as the app opens an editor: it fits the window's height and
    /// stands where the layer places it. Settles 8 turns and gives the sheet.
    QWidget* openSheet(const SnapshotView& view);
    /// The sheet open over the drive window, if any.
    [[nodiscard]] QWidget* sheet() const;
    /// The sheet once it shows, waiting for it (a minute at most), for a fixture whose sheet
    /// opens after work that ends later; none if it never came.
    QWidget* awaitSheet();

    /// Runs `turns` turns of 0.05 s (not negative), then lays out and paints the window.
    void settle(int turns);

    /// Clicks the left button at (`x`, `y`) points from the top left of `target` (none: the
    /// drive window): press, 0.05 s, release, then 0.1 s and 8 settle turns. For a text field
    /// the release is queued first and the press sent at once, with no pause between.
    void click(double x, double y, QWidget* target = nullptr, bool textField = false);
    /// Clicks the middle of the visible control named `objectName` in the drive window (a
    /// control in an open popover or sheet first). When there is none, prints "no control
    /// named " and the name, and gives false.
    bool click(std::string_view objectName, bool textField = false);

    /// The open popover: the one opened last among the visible popovers of every window of
    /// the app, asked up to 30 times 0.1 s apart; none after about 3 s.
    [[nodiscard]] PopoverSurface* popover();
    /// Writes the open popover, arrow and all, to `file`; without one, prints "no popover for "
    /// and the file name.
    void shotPopover(const std::filesystem::path& file);
    /// Writes the sheet open over the drive window, drawn from its own view at its own size, to
    /// `file`, its line ending in " (sheet view) " and its pixel size; without one, prints
    /// "no sheet for " and the file name at once.
    void shotSheet(const std::filesystem::path& file);
    /// When the open sheet's tallest scroll area holds more than a point beyond what it shows,
    /// scrolls it to its end and writes the sheet alone again to `file` with "-end" before its
    /// extension, as a fitted form's end shot: the rows a short window leaves below are seen.
    void shotSheetEnd(const std::filesystem::path& file);
    /// Settles 8 turns and writes the whole drive window, popovers and sheets included.
    void shot(const std::filesystem::path& file);

    /// Closes every popover of every window of the app (not only the first of each) and takes
    /// the drive window off; calling it again does no harm.
    void close();

private:
    std::unique_ptr<SnapshotFrame> frame_;
};

} // namespace kelvo
