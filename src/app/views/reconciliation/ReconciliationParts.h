#pragma once

#include <QWidget>

#include <optional>

#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/model/Colors.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

/// A row layout without margins, its parts `spacing` apart.
[[nodiscard]] QHBoxLayout* rowLayout(int spacing);
/// A column layout without margins, its parts `spacing` apart.
[[nodiscard]] QVBoxLayout* columnLayout(int spacing);

/// A thin bar of progress: a 4-high capsule track in the active fill and, from the leading
/// edge, the filled part in the tint for the value held within 0 and 1.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    void setValue(double value, ColorRole tint);
    [[nodiscard]] double filled() const;
    [[nodiscard]] QSize sizeHint() const override { return {120, 4}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double value_ = 0;
    ColorRole tint_ = ColorRole::chartLine;
};

/// The amount field with its currency's code inside it at the leading edge, 10 in: negative
/// amounts allowed, no placeholder, the amount at the trailing edge. Clicks on the code reach
/// the field.
class CurrencyMoneyField : public MoneyField {
    Q_OBJECT
public:
    explicit CurrencyMoneyField(QWidget* parent = nullptr);
    /// Shows `text` for `currency` at `size`.
    void show(const std::string& text, const CurrencyCode& currency, double size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeMargins();
    CurrencyCode currency_;
};

/// The plain frame of a card: a fill and an outline at their opacities, corners of `radius`.
class SessionCardFrame : public QWidget {
    Q_OBJECT
public:
    struct Look {
        ColorRole fill = ColorRole::bgSidebar;
        double fillOpacity = 1;
        std::optional<ColorRole> stroke = ColorRole::border;
        double strokeOpacity = 1;
        double radius = 10;
    };
    explicit SessionCardFrame(Look look, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

/// A row of a list or card with a hairline along its bottom edge.
class LinedRow : public QWidget {
    Q_OBJECT
public:
    explicit LinedRow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// One symbol in a box of its own, `lowered` below the box's top.
class BoxedSymbol : public QWidget {
    Q_OBJECT
public:
    BoxedSymbol(QString symbol, double points, ColorRole role, QSize box, double lowered = 0, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, ColorRole role);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    double points_;
    ColorRole role_;
    double lowered_;
};

} // namespace kelvo
