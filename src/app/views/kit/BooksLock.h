#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kelvo {

/// The one rule that keeps a window's controls that would change the books off while the books
/// take no change (books that can only be read here): a screen marks each such control once
/// (`mark`) and enables it as it always does; while the lock has a reason, every marked control
/// of its window is off, whatever its screen sets, and says the reason (its tooltip and
/// accessible description). A marked container keeps all it holds off. Once the reason goes,
/// each control is as its screen last set it. One per window, owned by it; it watches the
/// application's events only while it has a reason.
class BooksLock : public QObject {
    Q_OBJECT
public:
    explicit BooksLock(QWidget* window);
    ~BooksLock() override;

    /// Marks `control` as one that changes the books: a button that records or removes, one
    /// that opens an editor, an editor's field, a container of such fields; `changes` false
    /// takes the mark away (a button that stands for another action now). Gives it back.
    template <class Control>
    static Control* mark(Control* control, bool changes = true) {
        markWidget(control, changes);
        return control;
    }
    /// Whether `control` is marked.
    [[nodiscard]] static bool isMarked(const QWidget* control);
    /// Why `control` is off for the books: its window's reason when the control is marked or
    /// stands in a marked container and the books take no change; empty otherwise.
    [[nodiscard]] static QString offBecause(const QWidget* control);
    /// Why the books of `within`'s window take no change; empty when they take changes (or the
    /// window has no lock). For what a screen paints itself (a menu's rows that change the books).
    [[nodiscard]] static QString reasonIn(const QWidget* within);

    /// Why the books take no change, in the interface language; empty when they take changes.
    void setReason(const QString& reason);
    [[nodiscard]] const QString& reason() const noexcept { return reason_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void markWidget(QWidget* control, bool changes);
    // Whether `control` is a marked control of this lock's window.
    [[nodiscard]] bool holds(const QWidget* control) const;
    // Turns the marked `control` off, keeping what its screen last set for when the lock goes;
    // it and what it holds that takes the keys say why.
    void turnOff(QWidget* control);
    // Says the reason as `control`'s description, where it has none of its own.
    void describe(QWidget* control);
    // Gives the marked `control` back what its screen last set.
    void giveBack(QWidget* control);
    void lockAll();

    QPointer<QWidget> window_;
    QString reason_;
    // True while the lock itself turns a control off, so the change is not taken for the screen's.
    bool turning_ = false;
};

} // namespace kelvo
