#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/RowPaint.h"
#include "app/views/kit/controls/Buttons.h"

class QVBoxLayout;

namespace kelvo {

/// Painting of the small controls the planner's cards share. Texts are drawn as given.
namespace PlannerPaint {

/// The card header row at `y`, 26 high: the title (13, semibold) and the optional note (small,
/// tertiary) from the leading edge at `x`. Gives the width the texts take.
double cardHeader(QPainter& painter, const RowPaint::Mirror& mirror, double x, double y, const QString& title,
                  const QString& note);
/// The size of a source chip of `text`.
[[nodiscard]] QSizeF sourceChipSize(const QString& text);
/// A source chip in `box`: the text at 10 on a radius-4 box, in the accent text colour when
/// highlighted.
void sourceChip(QPainter& painter, const QRectF& box, const QString& text, bool highlighted);
/// The 14-square check box in `box`, ticked when `on`.
void checkBox(QPainter& painter, const QWidget* widget, const QRectF& box, bool on);
/// A capsule 12 by 2 centred vertically in `box` at its leading edge.
void capsule(QPainter& painter, const QRectF& box, const QColor& color);

} // namespace PlannerPaint

/// What a screen reader hears of a planner chart beyond its figures.
namespace PlannerSpeech {

/// The amounts up its side and the months along its foot, as the chart labels them: "Scale:
/// $0, $100k; Months: Oct 26, Nov 26". Either part is left out when it is empty.
[[nodiscard]] QString axes(const QStringList& scale, const QStringList& months);

} // namespace PlannerSpeech

/// A text link of a planner card: an optional symbol, the title (small, medium) and a chevron,
/// all in one colour; the whole row is the button.
class PlannerLink : public KitButton {
    Q_OBJECT
public:
    PlannerLink(QString title, std::optional<QString> symbol, ColorRole color, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    std::optional<QString> symbol_;
    ColorRole color_;
};

/// A small text button on a rounded box: "Compare", "3 empty lines hidden · Show". The title is
/// shown as given; the button is as wide as it and its padding.
class BoxButton : public KitButton {
    Q_OBJECT
public:
    struct Style {
        QFont font;
        int height = 26;
        double radius = 6;
        double padding = 10;
        ColorRole fill = ColorRole::bgHover;
        std::optional<ColorRole> stroke;
        ColorRole text = ColorRole::textPrimary;
    };
    BoxButton(Style style, QWidget* parent = nullptr);
    void setTitle(QString title);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    QString title_;
};

/// A row of a popover list: the whole row is one button, lit on hover; what it shows is painted
/// by `paint` into the row's rectangle.
class PopoverRow : public KitButton {
    Q_OBJECT
public:
    PopoverRow(int height, QWidget* parent = nullptr);
    std::function<void(QPainter&, const RowPaint::Mirror&, bool hovering)> paint;
    /// Filled `bgActive` like a chosen row.
    void setChosen(bool chosen);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int height_;
    bool chosen_ = false;
};

/// The content of a planner popover: a column inset 12, `width` wide, on the popover surface.
class PopoverColumn : public QWidget {
    Q_OBJECT
public:
    PopoverColumn(int width, int spacing, QWidget* parent = nullptr);
    /// The heading and its second line (11, tertiary, wrapping).
    void addHeading(const QString& title, const QString& subtitle, int spaceBelow = 0);
    /// A line of small tertiary text.
    void addNote(const QString& text);
    void add(QWidget* widget);
    [[nodiscard]] int contentWidth() const { return width_ - 24; }

private:
    int width_;
    QVBoxLayout* column_;
};

} // namespace kelvo
