#pragma once

#include <QWidget>

#include <optional>

#include "app/views/kit/model/Colors.h"

class QFont;

namespace kelvo {

class TextLabel;

/// The height `text` takes in `font` wrapped at `width`, as a painter draws it with word wrap:
/// one line height per line (at most `maxLines` when above 0), the last one whole. One line's
/// height for an empty text.
[[nodiscard]] int wrappedTextHeight(const QFont& font, const QString& text, int width, int maxLines = 0);

/// One symbol of the agents' sheets at a point size in a colour role, optionally centred on a
/// rounded tile of another role at an opacity of its own (the header's sparkles).
class SymbolMark : public QWidget {
    Q_OBJECT
public:
    struct Tile {
        int side = 36;
        double radius = 9;
        ColorRole role = ColorRole::info;
        double opacity = 0.12;
    };
    SymbolMark(QString symbol, double points, ColorRole role, std::optional<Tile> tile = std::nullopt,
               QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    double points_;
    ColorRole role_;
    std::optional<Tile> tile_;
};

/// A coloured notice of the proposal sheet: the warning triangle in the colour, the text in the
/// small font wrapping as it needs, on a rounded card of the colour at 10 %.
class Banner : public QWidget {
    Q_OBJECT
public:
    Banner(ColorRole color, QWidget* parent = nullptr);
    /// Shows `text` as it stands, with `help` as its hover help (none: no help).
    void setText(const QString& text, const std::optional<QString>& help = std::nullopt);
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole color_;
    TextLabel* label_;
};

/// A summary chip of the proposal's header: its text as it stands in the caption font, 22
/// high, in a capsule outlined in `border`.
class Chip : public QWidget {
    Q_OBJECT
public:
    explicit Chip(const QString& text, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace kelvo
