#pragma once

#include <QWidget>

#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Colors.h"

class QHBoxLayout;

namespace kelvo {

class TextLabel;

/// The small widgets the recurring screens share: bars, boxes, cards and labels drawn with the
/// kit's colours.
namespace RecurringParts {

/// A bar of a panel: `height` high, a hairline in `line` along `edge`.
class Bar : public QWidget {
public:
    Bar(int height, Painting::LineEdge edge, ColorRole line, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Painting::LineEdge edge_;
    ColorRole line_;
};

/// A rounded box: `fill` inside a 1-point `stroke` outline, corners of `radius`.
class Box : public QWidget {
public:
    Box(ColorRole fill, ColorRole stroke, double radius, QWidget* parent, double strokeOpacity = 1);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ColorRole fill_;
    ColorRole stroke_;
    double radius_;
    double strokeOpacity_;
};

/// A line of a card with a hairline in the border colour along its bottom, unless it is last.
class CardLine : public QWidget {
public:
    CardLine(bool last, QWidget* parent);
    /// Whether the line is the card's last, which draws no hairline under it.
    void setLast(bool last);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool last_;
};

/// A clickable line of a card: a button to accessibility, its content laid out in `row()`.
class CardButton : public TappableRow {
public:
    CardButton(bool last, QWidget* parent);
    [[nodiscard]] QHBoxLayout* row() const { return row_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool last_;
    QHBoxLayout* row_;
};

/// An amount on one line that shrinks to at most 0.6 of its size to fit its width.
class FittingAmount : public QWidget {
public:
    FittingAmount(QString text, ColorRole role, double size, QWidget* parent);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    ColorRole role_;
    double size_;
};

/// A symbol drawn, never clicked.
[[nodiscard]] SymbolButton* icon(const QString& symbol, int side, double points, ColorRole role, QWidget* parent,
                                 Icons::Weight weight = Icons::Weight::regular);
/// A text label kept at the leading edge, wrapping when asked.
[[nodiscard]] TextLabel* label(const QFont& font, ColorRole role, const QString& text, QWidget* parent, bool wraps = false);
/// A plain text button in the accent text colour (a link).
[[nodiscard]] KitButton* link(const QString& title, const char* objectName, QWidget* parent,
                              std::optional<QString> trailingSymbol = std::nullopt);

} // namespace RecurringParts

} // namespace kelvo
