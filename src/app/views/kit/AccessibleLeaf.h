#pragma once

#include <QAccessibleInterface>

namespace kelvo {

/// An element of the accessibility tree that stands for something painted, with no widget of
/// its own and nothing under it (a control drawn in a row, a column a chart draws): what every
/// such element answers alike. A subclass gives its words, place, role, state and parent.
class AccessibleLeaf : public QAccessibleInterface {
public:
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

} // namespace kelvo
