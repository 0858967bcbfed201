#include "app/snapshot/FormFit.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <optional>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/views/kit/ViewContext.h"

namespace kelvo::Snapshot {

namespace {

// Areas this high or lower hold a line or two and are not measured.
constexpr int smallestMeasured = 40;

// The height of what `area` scrolls through: a scroll area's widget, or for a list or a text
// the part it shows and what its scroll bar can move on; none for a scroll area without a widget.
std::optional<int> contentHeight(const QAbstractScrollArea* area) {
    if (const auto* scroll = qobject_cast<const QScrollArea*>(area)) {
        if (!scroll->widget()) return std::nullopt;
        return scroll->widget()->height();
    }
    return area->viewport()->height() + area->verticalScrollBar()->maximum();
}

// Walks the parts of the form that show with it: hidden parts and the popup windows its
// controls keep (a menu's list) are left out, as they take no room in the form.
void collect(QWidget* root, QWidget* widget, std::vector<ScrollRoom>& rooms) {
    if (widget != root && (widget->isWindow() || !widget->isVisibleTo(root))) return;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area && area->height() > smallestMeasured)
        if (const std::optional<int> content = contentHeight(area))
            rooms.push_back({area, area->viewport()->height(), *content});
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child)) collect(root, childWidget, rooms);
}

} // namespace

std::vector<ScrollRoom> scrollRooms(QWidget* root) {
    std::vector<ScrollRoom> rooms;
    if (root) collect(root, root, rooms);
    return rooms;
}

std::string formFitLine(std::string_view name, QSize size, const std::vector<ScrollRoom>& rooms) {
    std::string line = "  " + std::string(name) + ": " + std::to_string(size.width()) + "×" +
                       std::to_string(size.height()) + " · scroll room/content ";
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i > 0) line += ", ";
        line += std::to_string(rooms[i].room) + "/" + std::to_string(rooms[i].content);
    }
    return line;
}

QAbstractScrollArea* overflowing(const std::vector<ScrollRoom>& rooms) {
    const ScrollRoom* tallest = nullptr;
    for (const ScrollRoom& room : rooms)
        if (!tallest || room.area->height() > tallest->area->height()) tallest = &room;
    return tallest && tallest->content > tallest->room + 1 ? tallest->area : nullptr;
}

void formFit(std::string_view name, const SnapshotView& form, const std::filesystem::path& folder,
             std::optional<double> windowHeight) {
    // The form's own flag stays off, so its scroll areas keep a fixed height and scroll.
    const auto unflagged = [](const SnapshotView& view) {
        return [view](ViewContext& context) {
            context.setSnapshot(false);
            return view(context);
        };
    };
    std::unique_ptr<Drive> made;
    QWidget* host = nullptr;
    if (windowHeight) {
        // A sheet over a window that high, as the app opens it there.
        made = std::make_unique<Drive>(unflagged([](ViewContext&) { return new QWidget; }),
                                       QSizeF(windowSize().width, *windowHeight));
        host = made->openSheet(unflagged(form));
        made->settle(12);
    } else {
        made = std::make_unique<Drive>(unflagged(form));
        made->settle(12);
        // A form that grew while it settled (a title that wrapped, a row that filled in) is
        // shown at its new size.
        made->window().refit();
        host = made->host();
    }
    Drive& drive = *made;
    // A sheet is shot alone; a form at its own size with the window it fills.
    const auto shoot = [&](const std::filesystem::path& file) {
        if (!windowHeight) return drive.shot(file);
        drive.settle(8);
        Snapshot::writePNG(host->grab(), file);
    };
    shoot(folder / (std::string(name) + ".png"));

    const std::vector<ScrollRoom> rooms = scrollRooms(host);
    say(formFitLine(name, host->size(), rooms));

    if (QAbstractScrollArea* area = overflowing(rooms)) {
        QScrollBar* bar = area->verticalScrollBar();
        bar->setValue(bar->maximum());
        drive.settle(4);
        shoot(folder / (std::string(name) + "-end.png"));
    }
    drive.close();
}

} // namespace kelvo::Snapshot
