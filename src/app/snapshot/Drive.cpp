#include "app/snapshot/Drive.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPixmap>

#include <string>

#include "app/snapshot/FormFit.h"
#include "app/snapshot/Snapshot.h"
#include "app/views/kit/OverlayLayer.h"

namespace kelvo {

namespace {

constexpr int settleTurns = 8;
constexpr int popoverAttempts = 30;
constexpr int popoverWaitMs = 100;

std::string fileName(const std::filesystem::path& file) { return file.filename().string(); }

// The overlay layer of a window, if it has made one.
OverlayLayer* layerOf(const QWidget* window) {
    return window->findChild<OverlayLayer*>(QStringLiteral("overlayLayer"), Qt::FindDirectChildrenOnly);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint windowPoint, QWidget* window) {
    const QPointF local = widget->mapFrom(window, QPointF(windowPoint));
    const QPointF global = window->mapToGlobal(QPointF(windowPoint));
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, QPointF(windowPoint), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

Drive::Drive(const SnapshotView& view, std::optional<QSizeF> size)
    : frame_(std::make_unique<SnapshotFrame>(view, size)) {
    frame_->showOffScreen();
    settle(settleTurns);
}

Drive::~Drive() { close(); }

void Drive::settle(int turns) {
    Snapshot::runTurns(std::max(turns, 0));
    frame_->layOutAndPaint();
}

void Drive::click(double x, double y, QWidget* target, bool textField) {
    QWidget* window = target ? target->window() : frame_.get();
    const QPoint point(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    QWidget* child = window->childAt(point);
    // The press and its release go to the same control, as the pointer's grab would send them.
    const QPointer<QWidget> receiver(child ? child : window);
    if (textField) {
        const QPointF global = window->mapToGlobal(QPointF(point));
        QCoreApplication::postEvent(receiver, new QMouseEvent(QEvent::MouseButtonRelease,
                                                              receiver->mapFrom(window, QPointF(point)),
                                                              QPointF(point), global, Qt::LeftButton, Qt::NoButton,
                                                              Qt::NoModifier));
        sendMouse(receiver, QEvent::MouseButtonPress, point, window);
    } else {
        sendMouse(receiver, QEvent::MouseButtonPress, point, window);
        Snapshot::runTurns(1);
        if (receiver) sendMouse(receiver, QEvent::MouseButtonRelease, point, window);
    }
    Snapshot::runTurns(1, 2 * Snapshot::turnMs);
    settle(settleTurns);
}

bool Drive::click(std::string_view objectName, bool textField) {
    const QString name = QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size()));
    QWidget* found = nullptr;
    QWidget* clipped = nullptr;
    // Children are listed depth first in the order they were made; the overlay layer comes
    // after the page, so the last visible match is the one on top. A match whose middle is
    // scrolled out of its view counts only when no match is in sight: a click there would land
    // on whatever covers that point, never on the control.
    for (QWidget* widget : frame_->findChildren<QWidget*>(name)) {
        if (!widget->isVisible()) continue;
        if (widget->visibleRegion().contains(widget->rect().center())) found = widget;
        else clipped = widget;
    }
    if (!found && clipped) {
        // Scrolled out of its view: brought into it first, as a user scrolls to a control.
        for (QWidget* parent = clipped->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(parent)) {
                scroll->ensureWidgetVisible(clipped, 0, 24);
                settle(2);
                break;
            }
        }
        found = clipped;
    }
    if (!found) {
        Snapshot::say("no control named " + std::string(objectName));
        return false;
    }
    const QPoint middle = found->mapTo(frame_.get(), found->rect().center());
    click(middle.x(), middle.y(), nullptr, textField);
    return true;
}

PopoverSurface* Drive::popover() {
    for (int attempt = 0; attempt < popoverAttempts; ++attempt) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
            if (!(*window)->isVisible()) continue;
            if (OverlayLayer* layer = layerOf(*window)) {
                const std::vector<PopoverSurface*> open = layer->popovers();
                for (auto surface = open.rbegin(); surface != open.rend(); ++surface)
                    if ((*surface)->isVisible()) return *surface;
            }
        }
        Snapshot::runTurns(1, popoverWaitMs);
    }
    return nullptr;
}

void Drive::shotPopover(const std::filesystem::path& file) {
    PopoverSurface* surface = popover();
    if (!surface) {
        Snapshot::say("no popover for " + fileName(file));
        return;
    }
    Snapshot::writePNG(surface->grab(), file);
}

QWidget* Drive::openSheet(const SnapshotView& view) {
    QWidget* sheet = view(frame_->context());
    OverlayLayer::of(frame_.get())->openSheet(sheet);
    settle(settleTurns);
    return sheet;
}

QWidget* Drive::sheet() const {
    OverlayLayer* layer = layerOf(frame_.get());
    return layer ? layer->sheet() : nullptr;
}

QWidget* Drive::awaitSheet() {
    // A sheet can come some turns late on a busy machine (its books' file work runs on a thread
    // of its own): wait for it, to a deadline far past any machine's need, before saying it never
    // came.
    const QDeadlineTimer deadline(60'000);
    while ((!sheet() || !sheet()->isVisible()) && !deadline.hasExpired()) settle(1);
    return sheet();
}

void Drive::shotSheet(const std::filesystem::path& file) {
    // No waiting: a fixture that opens a sheet by work that ends later waits for it itself
    // (`awaitSheet`), so a sheet that never comes is said at once.
    QWidget* sheet = this->sheet();
    if (!sheet || !sheet->isVisible()) {
        Snapshot::say("no sheet for " + fileName(file));
        return;
    }
    const QPixmap picture = sheet->grab();
    if (picture.isNull()) {
        Snapshot::say("no window image for " + fileName(file));
        return;
    }
    const QSize pixels = picture.size();
    Snapshot::writePNG(picture, file,
                       " (sheet view) " + std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()));
}

void Drive::shotSheetEnd(const std::filesystem::path& file) {
    QWidget* sheet = this->sheet();
    if (!sheet || !sheet->isVisible()) return;
    QAbstractScrollArea* area = Snapshot::overflowing(Snapshot::scrollRooms(sheet));
    if (!area) return;
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(bar->maximum());
    settle(4);
    shotSheet(file.parent_path() / (file.stem().string() + "-end" + file.extension().string()));
}

void Drive::shot(const std::filesystem::path& file) {
    settle(settleTurns);
    Snapshot::writePNG(frame_->grab(), file);
}

void Drive::close() {
    // Every popover of every window of the app, open or already hidden, the drive's own and
    // those other windows opened; a popover closed with an earlier one is no longer listed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (OverlayLayer* layer = layerOf(window))
            for (PopoverSurface* surface : layer->popovers()) layer->closePopover(surface);
    frame_->hide();
}

} // namespace kelvo
