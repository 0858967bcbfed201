#pragma once

#include <QWidget>

#include <optional>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/taxes/model/ReturnPanelModel.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class TextLabel;

/// A text in a font and colour: cut at its end when it does not fit, or wrapping onto as many
/// lines as it needs, kept at the interface's leading edge.
[[nodiscard]] TextLabel* taxLabel(const QString& text, const QFont& font, ColorRole role, QWidget* parent,
                                  bool wraps = false);

/// A symbol painted at `points` in a colour role; never clicked.
class TaxSymbol : public QWidget {
    Q_OBJECT
public:
    TaxSymbol(double points, QWidget* parent = nullptr);
    void setSymbol(const QString& name, ColorRole role, Icons::Weight weight = Icons::Weight::regular);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double points_;
    QString name_;
    ColorRole role_ = ColorRole::textTertiary;
    Icons::Weight weight_ = Icons::Weight::regular;
};

/// A symbol beside a text that wraps, both in the line's colour (the symbol alone in
/// `symbolRole` when given): status lines, checks and notes.
class TaxTextLine : public QWidget {
    Q_OBJECT
public:
    TaxTextLine(const QFont& font, QWidget* parent = nullptr);
    void setLine(const TaxStatusLine& line, std::optional<ColorRole> textRole = std::nullopt);
    [[nodiscard]] TextLabel* text() const { return text_; }

private:
    TaxSymbol* mark_;
    TextLabel* text_;
};

/// A plain text button in a colour role, with a symbol before or after its title; the whole of
/// it is the hit area.
class TaxLink : public KitButton {
    Q_OBJECT
public:
    TaxLink(const QFont& font, ColorRole role, QWidget* parent = nullptr);
    void setTitle(const QString& title, const QString& symbol = {}, bool symbolAfter = false);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole role_;
    QString symbol_;
    bool after_ = false;
};

/// A rounded box, filled and outlined in roles (each at a share of its opacity), around a
/// layout of the caller's.
class TaxBox : public QWidget {
    Q_OBJECT
public:
    struct Look {
        std::optional<ColorRole> fill;
        double fillOpacity = 1;
        std::optional<ColorRole> outline = ColorRole::border;
        double outlineOpacity = 1;
        double outlineWidth = 1;
        double radius = 8;
    };
    explicit TaxBox(Look look, QWidget* parent = nullptr);
    [[nodiscard]] QVBoxLayout* column() const { return column_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    QVBoxLayout* column_;
};

/// A line under a list: a symbol, a sentence that wraps and a link with an arrow after it, in
/// the small interface font, 24 from the sides and 12 above and below.
class TaxFooterView : public QWidget {
    Q_OBJECT
public:
    explicit TaxFooterView(QWidget* parent = nullptr);
    void setLine(const QString& symbol, const QString& text, const QString& link);
    [[nodiscard]] TaxLink* link() const { return link_; }

private:
    TaxSymbol* mark_;
    TextLabel* text_;
    TaxLink* link_;
};

/// A bar with a one-point line in a role along its top or bottom edge.
class TaxEdgeBar : public QWidget {
    Q_OBJECT
public:
    TaxEdgeBar(bool top, ColorRole role, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool top_;
    ColorRole role_;
};

} // namespace kelvo
