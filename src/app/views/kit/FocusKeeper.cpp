#include "app/views/kit/FocusKeeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/TabOrder.h"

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

// The part of `control` the keys are on that it answers as its cursor (a list's row, a field's
// caret), in its coordinates; none where it says nothing of it (QWidget's own answer is a line
// down its middle).
std::optional<QRect> keysPart(const QWidget* control) {
    const QRect keys = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (keys.isEmpty() || keys == control->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect())
        return std::nullopt;
    return keys;
}

bool fitsIn(const QRect& part, const QSize& room) {
    return part.height() <= room.height() && part.width() <= room.width();
}

// The part of `control` that comes into sight in an area whose view has `room`: the whole
// control (not only its caret) where it fits, else the part the keys are on (a long list's row)
// where that fits; none otherwise (a long text is left where the user has it).
std::optional<QRect> partInSight(const QWidget* control, const QSize& room) {
    if (fitsIn(control->rect(), room)) return control->rect();
    if (const std::optional<QRect> keys = keysPart(control); keys && fitsIn(*keys, room)) return keys;
    return std::nullopt;
}

// Whether the part of `control` that comes into sight (`partInSight`) lies whole in the view of
// every area that scrolls it.
bool inSight(const QWidget* control) {
    for (const QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        const auto* area = qobject_cast<const QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control)) continue;
        const QWidget* view = area->viewport();
        const std::optional<QRect> part = partInSight(control, view->size());
        if (part && !view->rect().contains(QRect(control->mapTo(view, part->topLeft()), part->size()))) return false;
    }
    return true;
}

// Where `control` lies in the content of each area that scrolls it, the innermost first, and
// how much of it each area's view shows: laid out anew, it lies elsewhere or is seen through
// another view.
std::vector<QRect> placesInAreas(const QWidget* control) {
    std::vector<QRect> places;
    for (const QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(up);
            area && area->widget() && area->widget()->isAncestorOf(control)) {
            places.emplace_back(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
            places.emplace_back(QPoint(0, 0), area->viewport()->size());
        }
    return places;
}

// Brings `control` into sight in every area that scrolls it, the innermost first, a little clear
// of the edges (`partInSight`). What the scroll area would do once the focus moved, done before
// the focus is told: a list taller than the view comes in on its row, not by its middle after.
void bringIntoSight(QWidget* control) {
    for (QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control)) continue;
        const QSize room = area->viewport()->size();
        const std::optional<QRect> part = partInSight(control, room);
        if (!part) continue;
        constexpr int clear = 8;
        const QPoint centre = control->mapTo(area->widget(), part->center());
        area->ensureVisible(centre.x(), centre.y(), std::min(part->width() / 2 + clear, room.width() / 2),
                            std::min(part->height() / 2 + clear, room.height() / 2));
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

void FocusKeeper::settleSoon() {
    if (settleQueued_) return;
    settleQueued_ = true;
    afterBuilt([this] { settle(); });
}

bool FocusKeeper::holdsOn(const QWidget* focus) const {
    return focus && !lost_.empty() && focus == lost_.control() && !focus->isVisible();
}

void FocusKeeper::followFocus(QWidget* old, QWidget* now) {
    tabbing_ = false;
    if (!now) {
        // The control with the keys went (deleted, or its focus cleared) while the window kept
        // the keyboard: a window losing it to another passes the keys on to nothing too.
        hiddenWithKeys_ = nullptr;
        if (old && old == last_.control() && QApplication::activeWindow() == window_) {
            if (lost_.empty() || lost_.control() != old) lost_ = last_;
            movedTo_ = nullptr;
            settleSoon();
        }
        return;
    }
    if (now->window() != window_) return;
    // Hidden with the keys in a window that let Qt pass them on to whatever follows it.
    if (old && old == hiddenWithKeys_) {
        hiddenWithKeys_ = nullptr;
        lost_ = old == last_.control() ? last_ : FocusPlace::of(old);
        movedTo_ = now;
        settleSoon();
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
    backTo_ = {};
    backToChosenRow_ = false;
    movedTo_ = nullptr;
    last_ = FocusPlace::of(now);
    if (!onOverlay(now)) home_ = last_;
}

bool FocusKeeper::keepsKeys() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window_) return false;
    // Hiding with the keys: they stay on it, unheard, until the part built anew is shown; where
    // Qt would have passed them is kept, as if it had.
    if (focus == hiddenWithKeys_ && !focus->isVisible()) {
        hiddenWithKeys_ = nullptr;
        if (lost_.control() != focus) lost_ = focus == last_.control() ? last_ : FocusPlace::of(focus);
        movedTo_ = nullptr;
        for (QWidget* w = focus->nextInFocusChain(); w && w != focus; w = w->nextInFocusChain())
            if (w->window() == window_ && TabOrder::isShownStop(w)) {
                movedTo_ = w;
                break;
            }
        settleSoon();
        return true;
    }
    // Turned off with the keys (a button busy while its work runs): they stay on it, where the
    // user left them, unless the user tabs on.
    return !focus->isEnabled() && !tabbing_;
}

void FocusKeeper::settle() {
    settleQueued_ = false;
    if (lost_.empty() && !backDue()) return;
    // Due to the main part once it is built: they stay where they are until then.
    if (toMainPart_) {
        lost_ = {};
        movedTo_ = nullptr;
        return;
    }
    // Another window (a panel of the desktop, a dialog) has the keyboard now: where the keys are
    // due is kept for when this one takes it back (`takeKeyboardBack`).
    if (QApplication::activeWindow() && QApplication::activeWindow() != window_) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != window_) return;
    const bool due = backDue();
    const FocusPlace lost = std::exchange(lost_, {});
    const FocusPlace back = std::exchange(backTo_, {});
    const bool toChosenRow = std::exchange(backToChosenRow_, false);
    const QPointer<QWidget> moved = std::exchange(movedTo_, nullptr);
    // Held on the control that hid, or on one of the sheet that closed.
    const bool held = focus && !focus->isVisible() && (focus == lost.control() || due);
    if (due) {
        if (!focus || held) giveBackDue(back, toChosenRow);
        return;
    }
    // Where Qt passed them, or would have (held): kept when within the part that is left (a
    // button that hid itself: where Tab goes next).
    if (focus && isControl(focus) && !held && focus != moved) return; // given to a control meanwhile
    // A button that gave way to another once pressed (Undo to Redo): the keys go on to that one,
    // not to what follows it.
    if (lost.turns()) {
        giveBack(lost);
        return;
    }
    // Not within a screen's header left whole: what follows there is the window's own (the AI
    // panel's button, then round to Hide sidebar), and the screen's content takes them instead.
    if (QWidget* part = lost.survivingPart(); part && !qobject_cast<ScreenHeader*>(part) && moved &&
                                              moved->isVisible() && moved->isEnabled() &&
                                              (moved == part || part->isAncestorOf(moved))) {
        if (held) moved->setFocus(Qt::OtherFocusReason);
        return;
    }
    giveBack(lost);
}

bool FocusKeeper::giveBack(const FocusPlace& place) {
    // The window's own first control last, when no part of it takes them (a preview's).
    const bool given = place.restore() || home_.restore() ||
                       (main_ && main_->isVisible() && FocusPlace::focusRecordIn(main_)) ||
                       FocusPlace::focusRecordIn(window_);
    if (given) noteGiven();
    return given;
}

bool FocusKeeper::giveBackDue(const FocusPlace& back, bool toChosenRow) {
    if (toChosenRow && main_ && main_->isVisible() && FocusPlace::focusChosenRowIn(main_)) return true;
    return giveBack(back);
}

QWidget* FocusKeeper::keysControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (!backTo_.empty() && (!focus || !focus->isVisible()) && backTo_.control()) return backTo_.control();
    return focus && focus->window() == window_ ? focus : nullptr;
}

void FocusKeeper::giveBackSoon(const FocusPlace& place) {
    backTo_ = place;
    backToChosenRow_ = false;
    settleSoon();
}

void FocusKeeper::moveBackSoon(const FocusPlace& place) {
    moveBack_ = place;
    afterBuilt([this, moves = userMoves_] {
        const FocusPlace place = std::exchange(moveBack_, {});
        if (place.empty() || userMoves_ != moves || toMainPart_) return;
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window_ && onOverlay(focus))
            return; // a sheet or a popover has them
        if (place.restore()) noteGiven();
    });
}

void FocusKeeper::giveToChosenRowSoon(const FocusPlace& otherwise) {
    backTo_ = otherwise;
    backToChosenRow_ = true;
    settleSoon();
}

void FocusKeeper::giveToMainPartSoon() { giveIntoSoon(nullptr, false); }

void FocusKeeper::giveToFirstFieldSoon(QWidget* part) { giveIntoSoon(part, true); }

void FocusKeeper::giveIntoSoon(QPointer<QWidget> part, bool firstField) {
    toMainPart_ = true;
    intoPart_ = part;
    intoFirstField_ = firstField;
    afterBuilt([this] { giveIntoNow(); });
}

void FocusKeeper::giveIntoNow() {
    // Given already: the window took the keyboard back, or a key came, before this turn.
    if (!std::exchange(toMainPart_, false)) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window_ && onOverlay(focus) && focus->isVisible()) return;
    QWidget* into = intoFirstField_ ? intoPart_.data() : main_.data();
    if (!into || !into->isVisible()) return;
    lost_ = {};
    backTo_ = {};
    backToChosenRow_ = false;
    if (!intoFirstField_) {
        (void)FocusPlace::focusRecordIn(into);
    } else {
        FocusPlace::layOut(into);
        OverlayLayer::focusFirstField(into);
    }
    noteGiven();
}

void FocusKeeper::settleNow() {
    if (toMainPart_) {
        giveIntoNow();
        return;
    }
    settle();
}

void FocusKeeper::noteGiven() {
    // With the keyboard the window tells each move (followFocus); without it the control it will
    // give the keys to is only remembered by the window, which forgets it when that control goes.
    if (QApplication::activeWindow() == window_) return;
    QWidget* child = window_->focusWidget();
    if (!child || !isControl(child)) return;
    last_ = FocusPlace::of(child);
    if (!onOverlay(child)) home_ = last_;
}

void FocusKeeper::followDialog(QWidget* dialog, bool shown) {
    const auto found =
        std::find_if(dialogs_.begin(), dialogs_.end(), [dialog](const Dialog& d) { return d.window == dialog; });
    if (shown) {
        // Over this window: opened from it (its child, or shown while it was the active one).
        const QWidget* parent = dialog->parentWidget();
        if (found != dialogs_.end() ||
            !(parent ? parent->window() == window_ : QApplication::activeWindow() == window_))
            return;
        QWidget* from = PressingControl::now();
        if (!from || from->window() != window_) from = QApplication::focusWidget();
        if (!from || from->window() != window_) from = last_.control();
        dialogs_.push_back({dialog, FocusPlace::of(from)});
        return;
    }
    if (found == dialogs_.end()) return;
    const FocusPlace opener = found->opener;
    dialogOpener_ = opener;
    dialogs_.erase(found);
    // The desktop may give the window the keyboard back at any time from now (`takeKeyboardBack`
    // settles the keys then, with what the dialog's answer built by then); without a window
    // manager nothing does. Once what the answer built is shown: the keys where they are due (a
    // sheet it closed gives them to its opener), else on the control that opened the dialog; then
    // the window is asked to take the keyboard.
    afterBuilt([this, opener] {
        if (!window_->isVisible()) return;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window_ && widget->isVisible() &&
                (widget->isModal() || widget == QApplication::activeWindow()))
                return; // another dialog is up, or another window has the keyboard
        if (!lost_.empty() || backDue()) settle();
        QWidget* child = window_->focusWidget();
        if (!(child && child->isVisible() && child->isEnabled() && isControl(child))) (void)giveBack(opener);
        // A turn on, after the other owners that wait for this turn's building (other books
        // opened) have given the keys where they go: the window says only where they end.
        QTimer::singleShot(0, this, [this] {
            if (window_->isVisible() && !QApplication::activeModalWidget() && QApplication::activeWindow() != window_)
                window_->activateWindow();
        });
    });
}

void FocusKeeper::takeKeyboardBack() {
    // Next Qt gives the keys to the control the window remembers where it is shown, else to the
    // window's first control.
    QWidget* remembered = window_->focusWidget();
    const bool usable = remembered && remembered->isVisible() && remembered->isEnabled() && isControl(remembered);
    const FocusPlace opener = std::exchange(dialogOpener_, {});
    // Due to a part built this turn (other books opened): given now, laid out at once, however
    // soon the desktop gave the keyboard back.
    if (toMainPart_) {
        giveIntoNow();
        return;
    }
    if (backDue() || !lost_.empty()) {
        // Due elsewhere (a sheet closed while another window had the keyboard): they go there now.
        const bool due = backDue();
        if (usable && !due && remembered != lost_.control()) return;
        const bool toChosenRow = std::exchange(backToChosenRow_, false);
        const FocusPlace place = due ? std::exchange(backTo_, {}) : lost_;
        lost_ = {};
        movedTo_ = nullptr;
        (void)giveBackDue(place, toChosenRow);
        return;
    }
    if (usable) return;
    // The control it remembers hid, was turned off or went (the part it stood in built anew)
    // while another window had the keyboard: the keys go to the place it stood in, else to the
    // control the dialog that closed was opened from. A window never given the keys before
    // starts where Qt starts it.
    if (last_.empty() && opener.empty()) return;
    if (!last_.restore()) (void)giveBack(opener);
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    // The window takes the keyboard back (a dialog over it closed): the keys go where they are
    // due before Qt gives them to what it finds first, so they never pass by the window's start.
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
        takeKeyboardBack();
        return false;
    }
    // A dialog over the window shows or hides.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
        watched != window_) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (widget->windowType() == Qt::Dialog || widget->isModal()))
            followDialog(widget, event->type() == QEvent::Show);
    }
    // The control with the keys, or a part it stands in, hides: Qt passes the keys on next,
    // unless the window keeps them (`keepsKeys`).
    if (event->type() == QEvent::Hide) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == window_ &&
            (watched == focus || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isAncestorOf(focus))))
            hiddenWithKeys_ = focus;
        return false;
    }
    // A key while no control has the keys, which went this turn (deleted with the part they were
    // in, a sheet closed): they are given on first, and the key goes where they went, never to
    // the window itself, which drops it.
    if (event->type() == QEvent::KeyPress && watched == window_ && !QApplication::focusWidget() &&
        QApplication::activeWindow() == window_ && (toMainPart_ || backDue() || !lost_.empty())) {
        settleNow();
        QWidget* now = QApplication::focusWidget();
        if (!now || now->window() != window_) return false;
        QCoreApplication::sendEvent(now, event);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && watched == QApplication::focusWidget() &&
        static_cast<QWidget*>(watched)->window() == window_) {
        auto* focus = static_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A key while the keys are held on a control that hid: they are given on first, and the
        // key goes where they went.
        if (holdsOn(focus) || ((backDue() || toMainPart_) && !focus->isVisible())) {
            settleNow();
            QWidget* now = QApplication::focusWidget();
            if (now && now != focus && now->isVisible()) QCoreApplication::sendEvent(now, event);
            return true;
        }
        // A key typed into a control scrolled out of sight (something else was revealed after a
        // click) brings it back first: what is typed goes into what the user sees.
        if (!inSight(focus)) bringIntoSight(focus);
        if (!focus->isEnabled()) {
            // Tab moves the keys on from a control turned off; what would press it goes nowhere,
            // never to the sheet or page behind it (a Return that would go back).
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                tabbing_ = true;
                QTimer::singleShot(0, this, [this] { tabbing_ = false; });
                return false;
            }
            return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        }
        return false;
    }
    // A control given the keys by Tab or by the program comes into sight in the areas that
    // scroll it, now and once laid out this turn; a click's is in sight already.
    if (event->type() != QEvent::FocusIn) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Sent before the focus change is told (followFocus), which reads it.
    lastReason_ = reason;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
        reason == Qt::ShortcutFocusReason)
        ++userMoves_;
    if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    // At once as well: the focus is told to assistive technologies after this event, with the
    // place the control stands in then, which a magnifier and a screen reader's highlight go to.
    bringIntoSight(widget);
    // Again once laid out and once what this turn builds is shown, where the layout moved it or
    // changed the view it is seen through (a field made this turn, the parts of a page built anew
    // after a choice); where it did not, it stays where it was told (a list's row revealed as the
    // list took the keys).
    const QPointer<QWidget> taken(widget);
    const auto again = [taken, told = placesInAreas(widget)] {
        if (taken && taken->hasFocus() && placesInAreas(taken) != told) bringIntoSight(taken);
    };
    QTimer::singleShot(0, widget, [this, again] {
        again();
        afterBuilt(again);
    });
    return false;
}

PressingControl::PressingControl(QWidget* control) : before_(pressing()) { pressing() = control; }

PressingControl::~PressingControl() { pressing() = before_; }

QWidget* PressingControl::now() { return pressing(); }

} // namespace kelvo

#include "moc_FocusKeeper.cpp"
