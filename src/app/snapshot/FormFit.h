#pragma once

#include <QRect>

#include <filesystem>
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

/// The report line of a fitted form: two spaces, `name`, ": ", its width "×" its height,
/// " · scroll room/content ", then each area's room "/" content, joined by ", ".
[[nodiscard]] std::string formFitLine(std::string_view name, QSize size, const std::vector<ScrollRoom>& rooms);

/// Fits one editor form as the app shows it: hosted at its own size with its scroll areas
/// scrolling as in the app (the snapshot flag off inside it), settled, shot to `<name>.png`,
/// measured and reported; when its tallest scroll area holds more than a point beyond what it
/// shows, scrolled to the end and shot again to `<name>-end.png`. The caller sets the window
/// height forms fit into (`SheetScaffold::setSnapshotWindowHeight`) first.
void formFit(std::string_view name, const SnapshotView& form, const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
