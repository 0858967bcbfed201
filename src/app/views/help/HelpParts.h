#pragma once

#include <QWidget>

#include <vector>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Colors.h"

class QLabel;

namespace kelvo {

/// The painted pieces of the help pages and the pane, each following the theme and the layout
/// direction.

/// The dot before a bullet item: a 4 × 4 circle in `textTertiary`, its bottom 4 above the
/// baseline of the item's first line, `baseline` from the top.
class BulletDot : public QWidget {
    Q_OBJECT
public:
    BulletDot(int baseline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The number of a step, centred in a 20 × 20 circle filled with `bgActive`.
class StepBadge : public QWidget {
    Q_OBJECT
public:
    StepBadge(int number, QWidget* parent = nullptr);
    [[nodiscard]] int number() const noexcept { return number_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
};

/// A line 1 high in `borderSubtle`, as wide as it is laid out.
class HelpRule : public QWidget {
    Q_OBJECT
public:
    explicit HelpRule(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A symbol tile: 28 × 28 with corners of radius 6 filled with `bgActive`, the symbol at 13 in
/// `textSecondary` in its middle.
class SymbolTile : public QWidget {
    Q_OBJECT
public:
    SymbolTile(const QString& symbol, QWidget* parent = nullptr);
    [[nodiscard]] const QString& symbol() const noexcept { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
};

/// A related page's chip: its title (shown as it is) at 12 in `accentText`, 10 in from both
/// ends of a capsule 24 high outlined in `border`; the whole capsule takes the click.
class RelatedChip : public KitButton {
    Q_OBJECT
public:
    RelatedChip(const QString& title, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The label "Related" and the chips: on one row, 8 apart and centred on each other, when they
/// fit the width; else one under the other, 6 apart. Takes over the label and the chips.
class RelatedRow : public QWidget {
    Q_OBJECT
public:
    RelatedRow(QWidget* label, std::vector<QWidget*> chips, QWidget* parent = nullptr);
    /// Whether the width holds everything on one row.
    [[nodiscard]] bool fitsOneRow(int width) const;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    [[nodiscard]] std::vector<QWidget*> items() const;
    QWidget* label_;
    std::vector<QWidget*> chips_;
};

} // namespace kelvo
