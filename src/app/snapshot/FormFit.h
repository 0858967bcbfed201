#pragma once

#include <QRect>
#include <QSizeF>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/snapshot/SnapshotFrame.h"

class QAbstractScrollArea;
class QWidget;

namespace kelvo::Snapshot {

/// One scroll area of a fitted form (a scrolled form part, a list, a long text field): how
/// high it shows and how high its content is, in whole points (fractions dropped).
struct ScrollRoom {
    QAbstractScrollArea* area = nullptr;
    int room = 0;
    int content = 0;
};

/// The scroll areas inside `root` that a form fit measures, depth first, each before the
/// areas inside it: scroll areas with content (a scroll area's widget; a list's or a text's
/// rows) and more than 40 points high.
[[nodiscard]] std::vector<ScrollRoom> scrollRooms(QWidget* root);

/// Of `rooms`, the tallest area when it holds more than a point beyond what it shows, the one
/// an end shot scrolls to its end; none otherwise.
[[nodiscard]] QAbstractScrollArea* overflowing(const std::vector<ScrollRoom>& rooms);

/// The report line of a fitted form: two spaces, `name`, ": ", its width "×" its height,
/// " · scroll room/content ", then each area's room "/" content, joined by ", ".
[[nodiscard]] std::string formFitLine(std::string_view name, QSize size, const std::vector<ScrollRoom>& rooms);

/// Fits one editor form as the app shows it, its scroll areas scrolling as in the app (the
/// snapshot flag off inside it): opened as a sheet over a window `windowHeight` high (as wide as
/// the run's window) and shot alone, or without a height hosted at its own size; settled, shot
/// to `<name>.png`, measured and reported; when its tallest scroll area holds more than a point
/// beyond what it shows, scrolled to the end and shot again to `<name>-end.png`.
void formFit(std::string_view name, const SnapshotView& form, const std::filesystem::path& folder,
             std::optional<double> windowHeight = std::nullopt);

} // namespace kelvo::Snapshot
