#include "app/views/kit/AccessibleFactories.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QWidget>

#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// A widget of the program's own that Qt makes a plain element for, its words plain.
class PlainWordsAccessible : public QAccessibleWidget {
public:
    explicit PlainWordsAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return SpokenText::plain(QAccessibleWidget::text(kind));
    }
    /// A scroll area's viewport hands the keys to its area (its focus proxy), so Qt reports it
    /// focused whenever the area is: the area is the control with the keys (a multi-line field,
    /// the pages of a preview), never the nameless part that draws its content.
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(widget()->parentWidget());
        if (area && area->viewport() == widget()) state.focused = false;
        return state;
    }
};

// Whether Qt makes a plain element for `object`: a widget whose classes up to the first of Qt's
// own (a class of the program, or none when it declares no meta-object) come from QWidget itself,
// not from a control Qt reads in its own way (a label, a field, a scroll area).
bool madePlainByQt(const QObject* object) {
    const QMetaObject* type = object->metaObject();
    while (type && QLatin1String(type->className()).startsWith(QLatin1String("kelvo::"))) type = type->superClass();
    return type == &QWidget::staticMetaObject;
}

QAccessibleInterface* plainWordsFactory(const QString& className, QObject* object) {
    // Asked once for the object's own class, before its bases.
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className()) || !madePlainByQt(object))
        return nullptr;
    return new PlainWordsAccessible(static_cast<QWidget*>(object));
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
