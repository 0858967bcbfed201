/*
 * Works out the order in which Tab visits the controls under a root, walking layouts depth first
 * and then the children no layout holds. chainAsLaidOut() writes that order into Qt's focus chain;
 * shownStops() and nextShownStop() only read it. Each call walks the tree afresh, so a changed
 * form needs chainAsLaidOut() again.
 */
#include "app/views/kit/TabOrder.h"

#include <QLayout>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace kelvo::TabOrder {

namespace {

constexpr const char* afterChildrenMark = "kelvoTabAfterChildren";

void stopsIn(QWidget* widget, std::vector<QWidget*>& stops, bool hidden);

// `laidOut` is shared with nested layouts, so the caller does not visit their widgets a second
// time as plain children.
void stopsIn(QLayout* layout, std::vector<QWidget*>& stops, QSet<const QWidget*>& laidOut, bool hidden) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* child = item->widget()) {
            laidOut.insert(child);
            stopsIn(child, stops, hidden);
        } else if (QLayout* inner = item->layout()) {
            stopsIn(inner, stops, laidOut, hidden);
        }
    }
}

// The stops of `widget` and what it holds, in the order they are laid out; with `hidden`,
// those of hidden parts too.
void stopsIn(QWidget* widget, std::vector<QWidget*>& stops, bool hidden) {
    // A hidden widget takes everything inside it out of the walk.
    if (widget->isHidden() && !hidden) return;
    const bool stop = (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
    const bool last = widget->property(afterChildrenMark).toBool();
    if (stop && !last) stops.push_back(widget);
    QSet<const QWidget*> laidOut;
    if (QLayout* layout = widget->layout()) stopsIn(layout, stops, laidOut, hidden);
    // Reaches what no layout lists, such as a scroll area's viewport and the form in it.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !laidOut.contains(child)) stopsIn(child, stops, hidden);
    if (stop && last) stops.push_back(widget);
}

} // namespace

bool isShownStop(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           !widget->focusProxy();
}

void chainAsLaidOut(QWidget* root) {
    std::vector<QWidget*> stops;
    stopsIn(root, stops, false);
    // Front to back, so each pair builds on the one before: with stops A, B, C chained A, C, B,
    // moving B behind A already puts C behind B.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (stops[i - 1]->nextInFocusChain() != stops[i]) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void afterItsChildren(QWidget* control) { control->setProperty(afterChildrenMark, true); }

std::vector<QWidget*> shownStops(QWidget* root) {
    std::vector<QWidget*> stops;
    stopsIn(root, stops, false);
    std::erase_if(stops, [](const QWidget* w) { return !w->isVisible() || !w->isEnabled(); });
    return stops;
}

// Hidden stops are walked too, so a `from` that was just hidden still has its place. With stops A,
// B, C, `from` B and C disabled, the search wraps round to A.
QWidget* nextShownStop(QWidget* root, const QWidget* from) {
    std::vector<QWidget*> stops;
    stopsIn(root, stops, true);
    const auto takes = [](const QWidget* w) { return w->isVisible() && w->isEnabled(); };
    // Where `from` stands: itself, else the last stop inside it.
    std::size_t at = stops.size();
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == from || (from && from->isAncestorOf(stops[i]))) at = i;
    for (std::size_t i = at == stops.size() ? 0 : at + 1; i < stops.size(); ++i)
        if (takes(stops[i])) return stops[i];
    for (QWidget* stop : stops)
        if (takes(stop)) return stop;
    return nullptr;
}

} // namespace kelvo::TabOrder
