#include "app/views/kit/AccessibleFactories.h"

#include <QAbstractScrollArea>
#include <QAccessibleInterface>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// The text of Qt's element as a screen reader walks it by offsets, in plain words: each call
// reads the element's text anew and hands the offsets over in its places. Lives in the element
// that hands it out, over the interface it reads.
class PlainText : public QAccessibleTextInterface {
public:
    explicit PlainText(QAccessibleTextInterface* shown) : shown_(shown) {}
    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        const QString said = told().text;
        return said.mid(startOffset, std::max(0, endOffset - startOffset));
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(told().text.size()); }
    void selection(int index, int* startOffset, int* endOffset) const override {
        shown_->selection(index, startOffset, endOffset);
        const SpokenText::Plain said = told();
        *startOffset = inPlain(said, *startOffset);
        *endOffset = inPlain(said, *endOffset);
    }
    [[nodiscard]] int selectionCount() const override { return shown_->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override {
        const SpokenText::Plain said = told();
        shown_->addSelection(inText(said, startOffset), inText(said, endOffset));
    }
    void removeSelection(int index) override { shown_->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override {
        const SpokenText::Plain said = told();
        shown_->setSelection(index, inText(said, startOffset), inText(said, endOffset));
    }
    [[nodiscard]] int cursorPosition() const override { return inPlain(told(), shown_->cursorPosition()); }
    void setCursorPosition(int position) override { shown_->setCursorPosition(inText(told(), position)); }
    [[nodiscard]] QRect characterRect(int offset) const override {
        return shown_->characterRect(inText(told(), offset));
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        const int offset = shown_->offsetAtPoint(point);
        return offset < 0 ? offset : inPlain(told(), offset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        const SpokenText::Plain said = told();
        shown_->scrollToSubstring(inText(said, startIndex), inText(said, endIndex));
    }
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const SpokenText::Plain said = told();
        const QString attributes = shown_->attributes(inText(said, offset), startOffset, endOffset);
        *startOffset = inPlain(said, *startOffset);
        *endOffset = inPlain(said, *endOffset);
        return attributes;
    }

private:
    [[nodiscard]] SpokenText::Plain told() const {
        return SpokenText::plainWithPlaces(shown_->text(0, shown_->characterCount()));
    }
    static int inText(const SpokenText::Plain& said, int offset) { return static_cast<int>(said.inText(offset)); }
    static int inPlain(const SpokenText::Plain& said, int offset) { return static_cast<int>(said.inPlain(offset)); }
    QAccessibleTextInterface* shown_;
};

// What Qt makes for a widget the kit gives no element of its own (a plain widget, a line edit,
// a label, a scroll area): Qt's element, told in plain words (`SpokenText::plain`). Every text
// it hands to assistive technologies, its name, description, value and help and the text a
// screen reader walks, leaves without the marks that steer the direction of the words drawn and
// the spaces that only set how wide a drawn gap is, whatever set them (a name, a placeholder, a
// label's words). Everything else is Qt's element's own.
//
// Owns Qt's element, made before it through the registry (so Qt keeps it with the widget), and
// deletes it with itself; the registry hands out this one for the widget. The registry deletes
// every element it holds as the program ends, in no order: Qt's may go first, so this one then
// reads nothing of it (its widget is its own to give).
class PlainWordsAccessible : public QAccessibleInterface {
public:
    PlainWordsAccessible(QAccessibleInterface* shown)
        : shown_(shown), shownId_(QAccessible::uniqueId(shown)), object_(shown->object()),
          text_(shown->textInterface() ? std::make_unique<PlainText>(shown->textInterface()) : nullptr) {}
    ~PlainWordsAccessible() override {
        if (QAccessible::accessibleInterface(shownId_) == shown_) QAccessible::deleteAccessibleInterface(shownId_);
    }
    [[nodiscard]] bool isValid() const override { return shown_->isValid(); }
    [[nodiscard]] QObject* object() const override { return object_.data(); }
    [[nodiscard]] QWindow* window() const override { return shown_->window(); }
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return shown_->relations(match);
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return shown_->focusChild(); }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override { return shown_->childAt(x, y); }
    [[nodiscard]] QAccessibleInterface* parent() const override { return shown_->parent(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override { return shown_->child(index); }
    [[nodiscard]] int childCount() const override { return shown_->childCount(); }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return shown_->indexOfChild(child);
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override { return SpokenText::plain(shown_->text(kind)); }
    void setText(QAccessible::Text kind, const QString& text) override { shown_->setText(kind, text); }
    [[nodiscard]] QRect rect() const override { return shown_->rect(); }
    [[nodiscard]] QAccessible::Role role() const override { return shown_->role(); }
    /// A scroll area's viewport hands the keys to its area (its focus proxy), so Qt reports it
    /// focused whenever the area is: the area is the control with the keys (a multi-line field,
    /// the pages of a preview), never the nameless part that draws its content.
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = shown_->state();
        const auto* widget = qobject_cast<const QWidget*>(object());
        const auto* area = widget ? qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()) : nullptr;
        if (area && area->viewport() == widget) state.focused = false;
        // A label that shows nothing is not shown to assistive technologies: a screen reader would
        // find an empty label there.
        if (role() == QAccessible::StaticText && text(QAccessible::Name).isEmpty() && (!text_ || text_->characterCount() == 0))
            state.invisible = true;
        return state;
    }
    [[nodiscard]] QColor foregroundColor() const override { return shown_->foregroundColor(); }
    [[nodiscard]] QColor backgroundColor() const override { return shown_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return text_ ? static_cast<QAccessibleTextInterface*>(text_.get()) : nullptr;
        return shown_->interface_cast(type);
    }
    void virtual_hook(int id, void* data) override { shown_->virtual_hook(id, data); }

private:
    QAccessibleInterface* shown_;
    QAccessible::Id shownId_;
    QPointer<QObject> object_;
    std::unique_ptr<PlainText> text_;
};

// The widgets whose element Qt is making for the kit's last factory now.
QSet<const QObject*>& beingMade() {
    static QSet<const QObject*> made;
    return made;
}

QAccessibleInterface* plainWordsFactory(const QString& className, QObject* object) {
    // Asked once for the object's own class, before its bases; and not again while Qt makes the
    // element this one tells in plain words.
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className()) ||
        beingMade().contains(object))
        return nullptr;
    beingMade().insert(object);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(object);
    beingMade().remove(object);
    return shown ? new PlainWordsAccessible(shown) : nullptr;
}

} // namespace

void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    // Qt asks the factories installed last first: the plain one goes in before all the others,
    // so they are asked before it.
    static const bool plainFirst = [] {
        QAccessible::installFactory(&plainWordsFactory);
        return true;
    }();
    (void)plainFirst;
    QAccessible::installFactory(factory);
}

} // namespace kelvo
