#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "app/views/kit/Icons.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/providers/model/ProvidersSection.h"

class QHBoxLayout;
class QTextLayout;
class QVBoxLayout;

namespace kelvo {

class TextLabel;

/// The painted pieces the AI settings screens share: boxes, a symbol beside a text, a small
/// spinner, dots and thin bars. All paint with the theme's roles when painted.
namespace ProviderParts {

/// A container painted as a rounded box: a fill and an optional outline, both colour roles.
class Box : public QWidget {
public:
    struct Look {
        ColorRole fill = ColorRole::bgSurface;
        /// Opacity of the fill, 0 to 1.
        double fillOpacity = 1;
        std::optional<ColorRole> stroke = ColorRole::border;
        double strokeWidth = 1;
        double radius = 8;
        /// Hairline along the bottom edge instead of an outline (rows of a table).
        bool bottomLine = false;
    };
    explicit Box(Look look, QWidget* parent = nullptr);
    void setLook(Look look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

/// A symbol followed by a text on one line or wrapping, in one colour role.
class SymbolText : public QWidget {
public:
    SymbolText(const QString& symbol, const QString& text, const QFont& font, ColorRole role, bool wraps = false,
               QWidget* parent = nullptr);
    [[nodiscard]] TextLabel* label() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeLabel();

    QString symbol_;
    ColorRole role_;
    double iconPixels_;
    TextLabel* label_;
};

/// A filled circle (state dots of rows), in a role or the Claude Code orange.
class Dot : public QWidget {
public:
    Dot(ColorRole role, int diameter, QWidget* parent = nullptr, bool claudeOrange = false);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole role_;
    bool claudeOrange_;
};

/// A thin capsule showing a used fraction: the track in `bgActive`, the used part in `role`
/// from the leading edge, at least `minimum` long.
class UsageBar : public QWidget {
public:
    UsageBar(double used, ColorRole role, int height, double minimum = 0, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double used_;
    ColorRole role_;
    double minimum_;
};

/// A painted symbol of `points` in a role, as a fixed-size widget.
class Symbol : public QWidget {
public:
    Symbol(const QString& name, double points, ColorRole role, Icons::Weight weight = Icons::Weight::regular,
           QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    double points_;
    ColorRole role_;
    Icons::Weight weight_;
};

/// A symbol centred on a tinted rounded square (the rows of the AI settings): the tint at 10 %
/// behind the symbol in the tint. The tint is a role, or the Claude Code orange.
class SymbolTile : public QWidget {
public:
    SymbolTile(const QString& name, ColorRole role, bool claudeOrange, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    ColorRole role_;
    bool claudeOrange_;
};

/// One line of words with figures in it: the figures in `figureFont`, the words in `font`, laid
/// out in the text's own order and set against the edge `alignment` names (leading or
/// trailing, mirrored right to left).
class FiguredLabel : public QWidget {
public:
    FiguredLabel(ProvidersSection::FiguredText shown, QFont font, QFont figureFont, ColorRole role,
                 QWidget* parent = nullptr);
    void setAlignment(Qt::Alignment alignment);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text laid out on one line, in this widget's direction.
    void layOut(QTextLayout& layout) const;

    ProvidersSection::FiguredText shown_;
    QFont font_;
    QFont figureFont_;
    ColorRole role_;
    Qt::Alignment alignment_ = Qt::AlignLeading | Qt::AlignVCenter;
};

/// The Claude Code orange (#D97757) of its rows.
[[nodiscard]] QColor claudeOrange();

/// A vertical layout with no margins and `spacing` between its items.
[[nodiscard]] QVBoxLayout* column(QWidget* parent, int spacing);
/// A horizontal layout with no margins and `spacing` between its items.
[[nodiscard]] QHBoxLayout* row(QWidget* parent, int spacing);
/// A text label in `font` and `role`, wrapping or cut at the end.
[[nodiscard]] TextLabel* text(const QString& shown, const QFont& font, ColorRole role, bool wraps = false,
                              QWidget* parent = nullptr);

} // namespace ProviderParts

} // namespace kelvo
