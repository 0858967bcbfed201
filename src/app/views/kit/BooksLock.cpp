#include "app/views/kit/BooksLock.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace kelvo {

namespace {

// On a control a screen marked as changing the books.
constexpr const char* markProperty = "kelvoChangesBooks";
// On a control the lock said the reason of: the description it gave it, empty where the
// control's own stood.
constexpr const char* offProperty = "kelvoBooksLockOff";
// On a marked control the lock turned off.
constexpr const char* turnedProperty = "kelvoBooksLockTurned";

// The lock of `control`'s window; none outside a window with one.
BooksLock* lockOf(const QWidget* control) {
    const QWidget* window = control ? control->window() : nullptr;
    return window ? window->findChild<BooksLock*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

BooksLock::BooksLock(QWidget* window) : QObject(window), window_(window) {}

BooksLock::~BooksLock() { qApp->removeEventFilter(this); }

void BooksLock::markWidget(QWidget* control, bool changes) {
    if (changes == isMarked(control)) return;
    control->setProperty(markProperty, changes);
}

bool BooksLock::isMarked(const QWidget* control) { return control && control->property(markProperty).toBool(); }

QString BooksLock::offBecause(const QWidget* control) {
    const BooksLock* lock = lockOf(control);
    if (!lock || lock->reason_.isEmpty()) return {};
    for (const QWidget* at = control; at; at = at->isWindow() ? nullptr : at->parentWidget())
        if (isMarked(at)) return lock->reason_;
    return {};
}

QString BooksLock::reasonIn(const QWidget* within) {
    const BooksLock* lock = lockOf(within);
    return lock ? lock->reason_ : QString();
}

void BooksLock::setReason(const QString& reason) {
    if (reason == reason_) return;
    const bool was = !reason_.isEmpty();
    reason_ = reason;
    if (reason_.isEmpty()) {
        qApp->removeEventFilter(this);
        if (window_)
            for (QWidget* control : window_->findChildren<QWidget*>())
                if (control->property(offProperty).isValid()) giveBack(control);
        return;
    }
    if (!was) qApp->installEventFilter(this);
    lockAll();
}

bool BooksLock::holds(const QWidget* control) const {
    return window_ && isMarked(control) && control->window() == window_;
}

void BooksLock::lockAll() {
    if (!window_) return;
    for (QWidget* control : window_->findChildren<QWidget*>())
        if (isMarked(control)) turnOff(control);
}

void BooksLock::turnOff(QWidget* control) {
    // What the control's screen set last is kept as Qt keeps it, in WA_ForceDisabled: the lock
    // puts it back after turning the control off, so a screen's later setEnabled(false) stays
    // in it too (it changes nothing that shows, and so sends no event) and the control comes
    // back as its screen wants it.
    const bool wanted = !control->testAttribute(Qt::WA_ForceDisabled);
    control->setProperty(turnedProperty, true);
    turning_ = true;
    control->setEnabled(false);
    control->setAttribute(Qt::WA_ForceDisabled, !wanted);
    turning_ = false;
    describe(control);
    // A container's controls are off with it: those the keys reach say why too.
    for (QWidget* inside : control->findChildren<QWidget*>())
        if (inside->focusPolicy() != Qt::NoFocus) describe(inside);
}

void BooksLock::describe(QWidget* control) {
    // Said to assistive technologies where the control has no description of its own (or a
    // reason of the lock's that a language change replaced).
    const QString given = control->property(offProperty).toString();
    if (control->accessibleDescription().isEmpty() || (!given.isEmpty() && control->accessibleDescription() == given)) {
        control->setAccessibleDescription(reason_);
        control->setProperty(offProperty, reason_);
    } else if (!control->property(offProperty).isValid()) {
        control->setProperty(offProperty, QString());
    }
}

void BooksLock::giveBack(QWidget* control) {
    const QString given = control->property(offProperty).toString();
    control->setProperty(offProperty, QVariant());
    if (!given.isEmpty() && control->accessibleDescription() == given) control->setAccessibleDescription(QString());
    // Only what the lock turned off is turned on again: a control in a marked container comes
    // back with it.
    if (!control->property(turnedProperty).toBool()) return;
    control->setProperty(turnedProperty, QVariant());
    control->setEnabled(!control->testAttribute(Qt::WA_ForceDisabled));
}

bool BooksLock::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::DynamicPropertyChange: break;
    case QEvent::ToolTip: {
        if (!watched->isWidgetType()) return false;
        auto* control = static_cast<QWidget*>(watched);
        if (control->window() != window_ || offBecause(control).isEmpty()) return false;
        // The control's own words first (an icon's name), then why it is off.
        const QString own = control->toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           own.isEmpty() ? reason_ : own + QLatin1Char('\n') + reason_, control);
        return true;
    }
    default: return false;
    }
    if (turning_ || !watched->isWidgetType()) return false;
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() != markProperty)
        return false;
    auto* control = static_cast<QWidget*>(watched);
    if (holds(control)) {
        if (control->isEnabled() || !control->property(turnedProperty).toBool()) turnOff(control);
    } else if (event->type() == QEvent::DynamicPropertyChange && control->property(turnedProperty).toBool()) {
        // The mark taken away: the control is as its screen sets it, and so are those it holds.
        giveBack(control);
        for (QWidget* inside : control->findChildren<QWidget*>())
            if (inside->property(offProperty).isValid()) giveBack(inside);
    }
    return false;
}

} // namespace kelvo

#include "moc_BooksLock.cpp"
