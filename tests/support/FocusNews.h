#pragma once

// What a screen reader hears as the keys move: the elements the window tells it took the focus,
// in order. A screen reader follows these events, not the tree's focused element, so a control
// the keys reach that is never told is never said.

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kelvo::test {

/// Turns the platform's accessibility on (`true`), as a screen reader that starts listening
/// does, or off again: until it is on, Qt tells nothing. The offscreen platform has no screen
/// reader to turn it on.
void listenAsAScreenReader(bool on);

/// Listens, while it lives, to what the window tells assistive technologies took the focus.
/// One at a time; Qt's own handler is put back when it goes.
class FocusNews {
public:
    FocusNews() {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&FocusNews::update);
        listenAsAScreenReader(true);
    }
    ~FocusNews() {
        listenAsAScreenReader(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    FocusNews(const FocusNews&) = delete;
    FocusNews& operator=(const FocusNews&) = delete;

    /// The names of the elements told focused since the last `clear`, the latest last.
    [[nodiscard]] const QStringList& heard() const { return heard_; }
    /// The name of the element told focused last; empty when none was.
    [[nodiscard]] std::string last() const { return heard_.isEmpty() ? std::string() : heard_.back().toStdString(); }
    void clear() {
        heard_.clear();
        holders_.clear();
        ids_.clear();
    }
    /// What is wrong with the element told focused last: it went after it was told (an element
    /// made again), so a screen reader, which reads it from there, says nothing of where the keys
    /// are. Empty when it is still there, or when none was told.
    [[nodiscard]] std::string lastGone() const {
        if (ids_.empty() || QAccessible::accessibleInterface(ids_.back())) return {};
        return "the element told focused last, \"" + last() + "\", went after it was told";
    }
    /// Where the element told focused last is drawn, on the screen; an empty rect when it went
    /// or none was told.
    [[nodiscard]] QRect lastPlace() const {
        QAccessibleInterface* face = ids_.empty() ? nullptr : QAccessible::accessibleInterface(ids_.back());
        return face && face->isValid() ? face->rect() : QRect();
    }
    /// What is wrong with the way the keys went since the last `clear`: a screen reader says each
    /// stop, so the keys are to go straight to where they end. Each stop told before it is a
    /// detour, unless it is called as the end is (the same control built anew) or it is a list
    /// told next to the row it comes in on (one stop). Empty when none.
    [[nodiscard]] std::string detour() const {
        std::string passed;
        for (qsizetype at = 0; at + 1 < heard_.size(); ++at) {
            const bool sameStop = holders_[at] && holders_[at] == holders_[at + 1];
            if (!sameStop && heard_[at] != heard_.back())
                passed += (passed.empty() ? "\"" : ", \"") + heard_[at].toStdString() + "\"";
        }
        return passed.empty() ? std::string() : "the keys passed " + passed + " on their way to \"" + last() + "\"";
    }

private:
    static FocusNews*& current() {
        static FocusNews* listening = nullptr;
        return listening;
    }
    static void update(QAccessibleEvent* event) {
        FocusNews* news = current();
        if (!news || event->type() != QAccessible::Focus) return;
        QAccessibleInterface* face = event->accessibleInterface();
        if (!face || !face->isValid()) return;
        // A row a widget paints is told as a child of the widget that holds it.
        QAccessibleInterface* holder = face;
        while (holder && !holder->object()) holder = holder->parent();
        QObject* held = holder ? holder->object() : nullptr;
        // A file panel is the desktop's: what Qt's panel, standing in for it in a test, tells as
        // it opens and goes is not the program's way of the keys.
        for (const QObject* up = held; up; up = up->parent())
            if (up->inherits("QFileDialog")) return;
        news->heard_.push_back(face->text(QAccessible::Name));
        news->holders_.emplace_back(held);
        news->ids_.push_back(QAccessible::uniqueId(face));
    }
    QAccessible::UpdateHandler previous_ = nullptr;
    QStringList heard_;
    std::vector<QPointer<QObject>> holders_; // the widget each element told stands in, in step with heard_
    std::vector<QAccessible::Id> ids_;       // the element told, in step with heard_
};

} // namespace kelvo::test
