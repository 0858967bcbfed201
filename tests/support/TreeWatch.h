#pragma once

// What a screen reader keeps of a window's accessibility tree, and what it is told of changes
// to it. A screen reader reads an element's name, description and the element it stands in
// once, and reads them again only when the window tells it they changed: a name changed
// without a word keeps the old name in its ears, a control moved under another element without
// a word (the desktop's bridge passes on no move) stays under the old one, where its place no
// longer lies.

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "support/AccessibleTree.h"
#include "support/FocusNews.h"

namespace kelvo::test {

/// Listens, while it lives, to what the window tells assistive technologies of names and
/// descriptions, and keeps what it read of the elements `reread` walks. One at a time; the
/// handler it found is called on and put back when it goes.
class TreeWatch {
public:
    TreeWatch() {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&TreeWatch::update);
        listenAsAScreenReader(true);
        qApp->installEventFilter(&input_);
    }
    ~TreeWatch() {
        qApp->removeEventFilter(&input_);
        listenAsAScreenReader(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    TreeWatch(const TreeWatch&) = delete;
    TreeWatch& operator=(const TreeWatch&) = delete;

    /// What a screen reader that read the shown elements of `root` before holds wrong of them
    /// now: a name or a description that changed untold, a control that moved untold under
    /// another element. Each with where it stands and the words after `examplesMark`. Then the
    /// elements are read anew.
    std::set<std::string> reread(QWidget* root) {
        std::set<std::string> found;
        const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
            if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
            const QAccessible::Id id = QAccessible::uniqueId(face);
            Kept now{face->text(QAccessible::Name), face->text(QAccessible::Description), face->object(),
                     holderOf(face)};
            const auto was = kept_.find(id);
            // The same element: its id stands for the same widget, or for a painted one still there.
            if (was != kept_.end() && was->second.object == now.object && (now.object || !was->second.object)) {
                const Kept& before = was->second;
                const std::string where = accessibleTree::place(face);
                const auto untold = [&](const char* what, const QString& old, const QString& said) {
                    found.insert(std::string("says another ") + what + " than it told a screen reader: " + where +
                                 examplesMark + "\"" + said.toStdString() + "\", heard \"" + old.toStdString() + "\"");
                };
                if (before.name != now.name && !toldNames_.contains(id)) untold("name", before.name, now.name);
                if (before.description != now.description && !toldDescriptions_.contains(id))
                    untold("description", before.description, now.description);
                if (before.holder && now.holder && before.holder != now.holder && accessibleTree::isStop(face))
                    found.insert("stands under another element than a screen reader was told: " + where + examplesMark +
                                 "under " + before.holder->metaObject()->className() + " '" +
                                 before.holder->objectName().toStdString() + "' before");
            }
            kept_[id] = now;
            for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(root), 0);
        toldNames_.clear();
        toldDescriptions_.clear();
        return found;
    }

    /// The focus told, since the last call, at a place other than the one its element stands in
    /// once the turn that moved the keys is done (a field scrolled into sight after its focus
    /// was told), or once what the move built settled, before the user's next key or click or
    /// this call (a popover's content placed, a page laid out anew, a control resized, turns
    /// after): a magnifier and a screen reader's highlight go where the field no longer is. What
    /// the user's next input, or the program, changes after is not the move's. Each with where it
    /// stands and the two places after `examplesMark`.
    std::set<std::string> takeMisplacedFocus() {
        lookAtLastTold();
        return std::exchange(misplaced_, {});
    }

    /// How many name changes the window told since the last call, of any element: each makes a
    /// screen reader read the element again.
    std::size_t takeNamesTold() { return std::exchange(namesTold_, 0); }

private:
    // The user's next key or click ends what the last focus told answers for.
    class Input : public QObject {
    public:
        explicit Input(TreeWatch& watch) : watch_(watch) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            const QEvent::Type type = event->type();
            if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
                watch_.lookAtLastTold();
            return false;
        }

    private:
        TreeWatch& watch_;
    };
    struct Kept {
        QString name;
        QString description;
        QPointer<QObject> object;
        QPointer<QObject> holder;
    };
    // The nearest element above `face` that is an object of its own (a painted row's widget).
    static QObject* holderOf(QAccessibleInterface* face) {
        for (QAccessibleInterface* up = face->parent(); up; up = up->parent())
            if (up->object()) return up->object();
        return nullptr;
    }
    static TreeWatch*& current() {
        static TreeWatch* watching = nullptr;
        return watching;
    }
    // Notes element `id`, told focused at `told`, when it still has the keys and stands elsewhere.
    void lookAt(QAccessible::Id id, const QRect& told) {
        QAccessibleInterface* now = QAccessible::accessibleInterface(id);
        if (!now || !now->isValid() || !now->state().focused || now->state().invisible) return;
        if (const QRect settled = now->rect(); settled != told)
            misplaced_.insert("was told focused at another place than it stands: " + accessibleTree::place(now) +
                              examplesMark + "told " + accessibleTree::box(told) + ", stands " +
                              accessibleTree::box(settled));
    }
    void lookAtLastTold() {
        if (lastTold_) lookAt(lastTold_, lastPlace_);
        lastTold_ = 0;
    }
    // Where the element told focused stands as it is told, once the turn is done (what it left
    // to run next included: a list that moved tells its row again there), and before the next
    // input (`lookAtLastTold`). A focus told again meanwhile (the element where it moved to, or
    // another) is what a screen reader goes by: the earlier one no longer answers for a place.
    static void followFocus(QAccessibleInterface* face) {
        const QAccessible::Id id = QAccessible::uniqueId(face);
        const QRect told = face->rect();
        current()->lastTold_ = id;
        current()->lastPlace_ = told;
        QTimer::singleShot(0, qApp, [id, told] {
            QTimer::singleShot(0, qApp, [id, told] {
                if (TreeWatch* watch = current(); watch && watch->lastTold_ == id && watch->lastPlace_ == told)
                    watch->lookAt(id, told);
            });
        });
    }
    static void update(QAccessibleEvent* event) {
        TreeWatch* watch = current();
        if (watch && event->type() == QAccessible::Focus)
            if (QAccessibleInterface* face = event->accessibleInterface(); face && face->isValid()) followFocus(face);
        if (watch && event->type() == QAccessible::NameChanged) ++watch->namesTold_;
        if (watch && (event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged))
            if (QAccessibleInterface* face = event->accessibleInterface())
                (event->type() == QAccessible::NameChanged ? watch->toldNames_ : watch->toldDescriptions_)
                    .insert(QAccessible::uniqueId(face));
        if (watch && watch->previous_) watch->previous_(event);
    }
    QAccessible::UpdateHandler previous_ = nullptr;
    std::map<QAccessible::Id, Kept> kept_;
    std::set<QAccessible::Id> toldNames_;
    std::set<QAccessible::Id> toldDescriptions_;
    std::set<std::string> misplaced_;
    std::size_t namesTold_ = 0;
    QAccessible::Id lastTold_ = 0; // the element told focused last, while it answers for its place
    QRect lastPlace_;
    Input input_{*this};
};

} // namespace kelvo::test
