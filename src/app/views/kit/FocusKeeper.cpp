#include "app/views/kit/FocusKeeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace kelvo {

namespace {

// The control whose press runs now (PressingControl).
QPointer<QWidget>& pressing() {
    static QPointer<QWidget> control;
    return control;
}

// The overlay layer's widgets: popovers and sheets float on it, a child of the window.
bool onOverlay(const QWidget* widget) {
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->objectName() == QLatin1String("overlayLayer")) return true;
    return false;
}

// Brings `control` into sight in every area that scrolls it, the innermost first, whole (not
// only its caret) and a little clear of the edges, where it fits in the area's view (a long list
// taller than the view is left where the user has it).
void bringIntoSight(QWidget* control) {
    for (QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control)) continue;
        const QSize room = area->viewport()->size();
        if (control->height() > room.height() || control->width() > room.width()) continue;
        constexpr int clear = 8;
        const QPoint centre = control->mapTo(area->widget(), control->rect().center());
        area->ensureVisible(centre.x(), centre.y(), std::min(control->width() / 2 + clear, room.width() / 2),
                            std::min(control->height() / 2 + clear, room.height() / 2));
    }
}

} // namespace

FocusKeeper::FocusKeeper(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("focusKeeper"));
    connect(qApp, &QApplication::focusChanged, this, &FocusKeeper::followFocus);
    qApp->installEventFilter(this);
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window_) {
        last_ = FocusPlace::of(focus);
        if (!onOverlay(focus)) home_ = last_;
    }
}

FocusKeeper* FocusKeeper::of(QWidget* widget) {
    QWidget* window = widget->window();
    if (auto* existing = window->findChild<FocusKeeper*>(QStringLiteral("focusKeeper"), Qt::FindDirectChildrenOnly))
        return existing;
    return new FocusKeeper(window);
}

bool FocusKeeper::isControl(const QWidget* widget) const {
    if (!widget || widget == window_ || widget->objectName() == QLatin1String("overlayLayer")) return false;
    // A sheet's frame holds the keys only to keep them from the window behind.
    if (widget->property("kelvoSheet").toBool()) return false;
    return widget->focusPolicy() != Qt::NoFocus;
}

void FocusKeeper::afterBuilt(std::function<void()> then) {
    QTimer::singleShot(0, this, [this, then = std::move(then)] { QTimer::singleShot(0, this, then); });
}

void FocusKeeper::followFocus(QWidget* old, QWidget* now) {
    // Settled once what the loss's turn built is shown.
    const auto queue = [this] {
        if (settleQueued_) return;
        settleQueued_ = true;
        afterBuilt([this] { settle(); });
    };
    if (!now) {
        // The control with the keys went (deleted, or its focus cleared) while the window kept
        // the keyboard: a window losing it to another passes the keys on to nothing too.
        hiddenWithKeys_ = nullptr;
        if (old && old == last_.control() && QApplication::activeWindow() == window_) {
            lost_ = last_;
            movedTo_ = nullptr;
            queue();
        }
        return;
    }
    if (now->window() != window_) return;
    // Hidden with the keys: Qt passed them on to whatever follows it in the window.
    if (old && old == hiddenWithKeys_) {
        hiddenWithKeys_ = nullptr;
        lost_ = old == last_.control() ? last_ : FocusPlace::of(old);
        movedTo_ = now;
        queue();
        return;
    }
    // Turned off with the keys (a button busy while its work runs): Qt passed them on; they come
    // back to it once it is on again, unless they moved on meanwhile.
    if (old && old->window() == window_ && old->isVisible() && !old->isEnabled() && old == last_.control() &&
        isControl(now)) {
        offWithKeys_ = old;
        movedTo_ = now;
        // Meanwhile the keys are where Qt put them, should that part go too.
        last_ = FocusPlace::of(now);
        if (!onOverlay(now)) home_ = last_;
        return;
    }
    if (!isControl(now)) return;
    // Passed on again from where Qt passed them (that control hid too), as Tab passes them: a
    // control the program gives them to is its choice.
    if (!lost_.empty() && movedTo_ && old == movedTo_ &&
        (lastReason_ == Qt::TabFocusReason || lastReason_ == Qt::BacktabFocusReason)) {
        movedTo_ = now;
        return;
    }
    // A control of the program's choosing (or the user's) took the keys: nothing to give back.
    lost_ = {};
    movedTo_ = nullptr;
    offWithKeys_ = nullptr;
    last_ = FocusPlace::of(now);
    if (!onOverlay(now)) home_ = last_;
}

void FocusKeeper::settle() {
    settleQueued_ = false;
    if (lost_.empty()) return;
    const FocusPlace lost = std::exchange(lost_, {});
    const QPointer<QWidget> moved = std::exchange(movedTo_, nullptr);
    // Another window (a panel of the desktop, a dialog) has the keyboard now.
    if (QApplication::activeWindow() != window_) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != window_) return;
    if (focus && isControl(focus)) {
        if (focus != moved) return; // given to a control meanwhile
        // Passed on within the part that is left (a button that hid itself): where Tab goes next.
        if (QWidget* part = lost.survivingPart(); part && (focus == part || part->isAncestorOf(focus))) return;
    }
    giveBack(lost);
}

bool FocusKeeper::giveBack(const FocusPlace& place) {
    if (place.restore()) return true;
    if (home_.restore()) return true;
    return main_ && main_->isVisible() && FocusPlace::focusRecordIn(main_);
}

void FocusKeeper::giveToMainPartSoon() {
    afterBuilt([this] {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == window_ && onOverlay(focus)) return;
        if (!main_ || !main_->isVisible()) return;
        lost_ = {};
        (void)FocusPlace::focusRecordIn(main_);
    });
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    // The control with the keys, or a part it stands in, hides: Qt passes the keys on next.
    if (event->type() == QEvent::Hide) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == window_ &&
            (watched == focus || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isAncestorOf(focus))))
            hiddenWithKeys_ = focus;
        return false;
    }
    // The control turned off with the keys is on again, the keys where Qt passed them.
    if (event->type() == QEvent::EnabledChange && offWithKeys_ && watched == offWithKeys_ &&
        offWithKeys_->isEnabled()) {
        const QPointer<QWidget> back = std::exchange(offWithKeys_, nullptr);
        QTimer::singleShot(0, this, [this, back, moved = movedTo_] {
            if (back && back->isVisible() && back->isEnabled() && moved && moved->hasFocus() &&
                QApplication::activeWindow() == window_)
                back->setFocus(Qt::OtherFocusReason);
        });
        return false;
    }
    // A control given the keys by Tab or by the program comes into sight in the areas that
    // scroll it, once laid out this turn; a click's is in sight already.
    if (event->type() != QEvent::FocusIn) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Sent before the focus change is told (followFocus), which reads it.
    lastReason_ = reason;
    if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    QTimer::singleShot(0, widget, [widget] {
        if (widget->hasFocus()) bringIntoSight(widget);
    });
    return false;
}

PressingControl::PressingControl(QWidget* control) : before_(pressing()) { pressing() = control; }

PressingControl::~PressingControl() { pressing() = before_; }

QWidget* PressingControl::now() { return pressing(); }

} // namespace kelvo

#include "moc_FocusKeeper.cpp"
