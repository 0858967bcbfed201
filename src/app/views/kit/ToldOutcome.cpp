#include "app/views/kit/ToldOutcome.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo::ToldOutcome {

namespace {

// How many turns of the event loop the keys take to settle after an action: a sheet closing
// gives them back once what the turn builds is shown, a layout a turn after that.
constexpr int settlingTurns = 3;

// The outcome being told and where it stands. Lives as long as the application.
struct Told {
    QString pending;           // waiting for the keys to settle
    unsigned generation = 0;   // the tell it belongs to; a later one takes its place
    QString text;              // said now
    QAccessible::Id element = 0; // the painted element that says it
    QPointer<QWidget> widget;  // the widget whose description says it, else none
    QString widgetOwn;         // that widget's own description, given back after
    QString widgetSaid;        // what it was given, outcome and own
    bool watching = false;
    bool inputSinceTell = false; // a key or a click of the user's came after the tell
};

Told& told() {
    static Told state;
    return state;
}

// The element that has the keys, as a screen reader finds it: the focus widget's, or the row or
// control inside it that it reports as its focused child.
QAccessibleInterface* focusedElement() {
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    for (int depth = 0; face && depth < 8; ++depth) {
        QAccessibleInterface* inner = face->focusChild();
        if (!inner || inner == face || !inner->state().focused) break;
        face = inner;
    }
    return face;
}

QString withOutcome(const QString& outcome, const QString& own) {
    return own.isEmpty() ? outcome : outcome + u'\n' + own;
}

// The outcome said now goes: the widget that said it gets its own description back.
void drop() {
    Told& t = told();
    if (t.widget && t.widget->accessibleDescription() == t.widgetSaid) t.widget->setAccessibleDescription(t.widgetOwn);
    const QAccessible::Id element = t.element;
    t.text.clear();
    t.element = 0;
    t.widget = nullptr;
    if (QAccessibleInterface* face = element ? QAccessible::accessibleInterface(element) : nullptr; face && face->isValid()) {
        QAccessibleEvent event(face, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void settle(unsigned generation) {
    Told& t = told();
    if (generation != t.generation || t.pending.isEmpty()) return;
    QAccessibleInterface* face = focusedElement();
    // No control has the keys yet (the window takes the keyboard back from a dialog of the
    // desktop's): the outcome waits for the one that takes them.
    if (!face || !face->isValid()) return;
    const QString outcome = std::exchange(t.pending, QString());
    t.text = outcome;
    if (auto* widget = qobject_cast<QWidget*>(face->object())) {
        // A widget's element reads its description: it says the outcome first while it holds
        // the keys (a tooltip it said for want of a description stays said after it).
        t.widget = widget;
        t.widgetOwn = widget->accessibleDescription();
        t.widgetSaid = withOutcome(outcome, face->text(QAccessible::Description));
        widget->setAccessibleDescription(t.widgetSaid); // told to assistive technologies by Qt
        return;
    }
    // A painted element asks `of` for it.
    t.element = QAccessible::uniqueId(face);
    QAccessibleEvent event(face, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// Runs `then` once `turns` turns of the event loop have passed.
void afterTurns(int turns, std::function<void()> then) {
    if (turns <= 0) return then();
    QTimer::singleShot(0, qApp, [turns, then = std::move(then)]() mutable { afterTurns(turns - 1, std::move(then)); });
}

void settleSoon() {
    const unsigned generation = told().generation;
    afterTurns(settlingTurns, [generation] { settle(generation); });
}

// The keys moved. Until the user presses a key or clicks after the action, it is the program
// that moves them on its way to where they settle (a sheet closed, the window taking the
// keyboard back from the desktop's save panel): the outcome goes with them, said where they
// end. After, they move on from it, and the element they reach says its own words.
void keysMoved() {
    Told& t = told();
    if (t.text.isEmpty() && t.pending.isEmpty()) return;
    if (t.inputSinceTell) {
        drop();
        t.pending.clear();
        return;
    }
    QString outcome = t.text.isEmpty() ? t.pending : t.text;
    drop();
    t.pending = std::move(outcome);
    ++t.generation;
    settleSoon();
}

// Notes the user's keys and clicks for `keysMoved`. Owned by the application.
class InputWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key a shortcut takes never reaches the focus as a press: its override does.
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::Shortcut ||
            type == QEvent::MouseButtonPress)
            told().inputSinceTell = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void tell(const QString& outcome) {
    Told& t = told();
    if (!t.watching && qApp) {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, &keysMoved);
        qApp->installEventFilter(new InputWatch(qApp));
        t.watching = true;
    }
    drop();
    t.pending = SpokenText::plain(outcome).trimmed();
    t.inputSinceTell = false;
    ++t.generation;
    if (t.pending.isEmpty()) return;
    settleSoon();
}

void exported(const std::filesystem::path& path) {
    tell(kelvo::tr("Exported “%@”", QString::fromStdString(path.filename().string())));
}

QString of(const QAccessibleInterface* face) {
    const Told& t = told();
    if (t.text.isEmpty() || !t.element || !face) return {};
    // Found by its id, never registering `face` (asked while it is being made, before its maker
    // registers it). Said while the keys stay on it: a row they moved on from says its own words.
    QAccessibleInterface* element = QAccessible::accessibleInterface(t.element);
    return element == face && element->state().focused ? t.text : QString();
}

QString joined(const QAccessibleInterface* face, const QString& own) {
    const QString outcome = of(face);
    return outcome.isEmpty() ? own : withOutcome(outcome, own);
}

} // namespace kelvo::ToldOutcome
