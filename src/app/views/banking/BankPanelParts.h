#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "app/views/banking/model/BankingStripModel.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

class TextLabel;

/// A text label of the Banking screens in one font and colour: wrapping, or else elided at its
/// end.
[[nodiscard]] TextLabel* bankingLabel(const QFont& font, ColorRole role, const QString& text, QWidget* parent,
                                      bool wraps = false);

/// A bar split into coloured segments in proportion to positive values, 6 high, 2 apart.
class ShareBarView : public QWidget {
    Q_OBJECT
public:
    explicit ShareBarView(QWidget* parent = nullptr);
    void setParts(std::vector<BankingStripModel::SharePart> parts);
    /// The widest the bar is drawn (it spans the width it is given up to this).
    void setMaximum(double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<BankingStripModel::SharePart> parts_;
    double maximum_ = 1e9;
};

/// A rounded box on the elevated colour at half strength with a 1-point outline: the frame of
/// the panel's figure boxes.
class FigureBox : public QWidget {
    Q_OBJECT
public:
    explicit FigureBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A part of a box with a hairline along one edge.
class LinedPart : public QWidget {
    Q_OBJECT
public:
    enum class Edge { top, bottom };
    explicit LinedPart(Edge edge = Edge::bottom, ColorRole role = ColorRole::borderSubtle, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
    ColorRole role_;
};

/// A small filled square in a currency's colour.
class SwatchView : public QWidget {
    Q_OBJECT
public:
    SwatchView(ColorRole role, double side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole role_;
};

/// A symbol drawn in a role's colour, never clicked.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(QString symbol, double points, ColorRole role, QWidget* parent = nullptr);
    /// Shows `symbol` in `role` at the same size.
    void show(const QString& symbol, ColorRole role);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    double points_;
    ColorRole role_;
};

} // namespace kelvo
