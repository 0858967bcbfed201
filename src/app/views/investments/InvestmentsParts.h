#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/model/Colors.h"


namespace kelvo {

class LinkButton;
class TextLabel;

/// The small painted pieces the investment screens share, all in the kit's colours.
namespace InvestmentsParts {

/// The colour of an investment type now, in the appearance drawn.
[[nodiscard]] QColor typeColor(InvestmentType type);

/// A strip of a page or panel with a hairline in `line` along one edge.
class EdgeStrip : public QWidget {
public:
    EdgeStrip(int height, Painting::LineEdge edge, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Painting::LineEdge edge_;
};

/// A rounded card: an optional fill inside a 1-point border, corners of 8.
class Card : public QWidget {
public:
    Card(std::optional<ColorRole> fill, QWidget* parent, double radius = 8);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<ColorRole> fill_;
    double radius_;
};

/// A filled circle, `side` points across, in a fixed colour or one worked out when painted.
class Dot : public QWidget {
public:
    Dot(std::function<QColor()> color, int side, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<QColor()> color_;
    int side_;
};

/// The large figure of a panel: one line that shrinks to 0.6 of its size to fit.
class Figure : public QWidget {
public:
    Figure(QString text, ColorRole role, double size, QWidget* parent);
    void setText(const QString& text);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    ColorRole role_;
    double size_;
};

/// A text label at the leading edge: one line cut with an ellipsis, or wrapping.
[[nodiscard]] TextLabel* text(const QFont& font, ColorRole role, const QString& shown, QWidget* parent,
                              bool wraps = false);
/// A symbol drawn and never clicked.
[[nodiscard]] QWidget* symbol(const QString& name, int side, double points, ColorRole role, QWidget* parent);
/// The kit's text link in the accent text colour, `font` its text's: a button Tab reaches,
/// named by its title.
[[nodiscard]] LinkButton* link(const QString& title, const QFont& font, const char* objectName, QWidget* parent);

/// The square tile with a symbol that heads the empty and sold-out pages.
class IconTile : public QWidget {
public:
    IconTile(QString symbol, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString symbol_;
};

/// How wide a menu of `items` is: its longest title's width, within bounds.
[[nodiscard]] int menuWidth(const std::vector<DropdownItem>& items);

} // namespace InvestmentsParts

} // namespace kelvo
