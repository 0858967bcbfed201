#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/Icons.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Colors.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class ASelect;
class TextLabel;

// Small building blocks the document panel, the editor and the payment sheet lay themselves
// out with, drawn in the kit's colours and fonts.

/// `text` made to read right to left in a right-to-left interface even when it starts with a
/// name or number in Latin letters (for texts laid out by their own direction, such as a
/// sheet's subtitle); unchanged otherwise.
[[nodiscard]] QString interfaceDirected(const QString& text);
/// A text in a font and colour role; it wraps when asked, else it is cut with an ellipsis.
[[nodiscard]] TextLabel* textLabel(const QString& text, const QFont& font, ColorRole role, QWidget* parent,
                                   bool wraps = false);
/// A symbol drawn at `points` in a role, never clicked.
[[nodiscard]] QWidget* symbolMark(const QString& name, double points, ColorRole role, QWidget* parent,
                                  Icons::Weight weight = Icons::Weight::regular, int side = 0);
/// A plain symbol button with its help text as tooltip and accessible name.
[[nodiscard]] SymbolButton* iconButton(const QString& symbol, const QString& help, QWidget* parent,
                                       std::function<void()> onClick, double points = 12);

/// A plain button of a text in a role and font, with an optional symbol before (or after) it;
/// the whole text is its hit area. Disabled, it is drawn at 40 % opacity.
class TextButton : public KitButton {
    Q_OBJECT
public:
    TextButton(const QString& title, ColorRole role, const QFont& font, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    void setRole(ColorRole role);
    /// A symbol beside the title, before it unless `trailing`; empty for none.
    void setSymbol(const QString& symbol, bool trailing = false, double points = 11);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ColorRole role_;
    QString symbol_;
    bool trailing_ = false;
    double points_ = 11;
};

/// The small rounded label the printed page uses: a one-line text in the amount font on a light
/// fill of its tint (the primary text colour without one), at its natural size wherever it is
/// laid out: a row taller than it centres it rather than stretching it.
class PaperChip : public QLabel {
    Q_OBJECT
public:
    explicit PaperChip(QWidget* parent = nullptr);
    void setTint(std::optional<ColorRole> tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ColorRole> tint_;
};

/// A rounded box with a fill and an outline, around a layout of the caller's.
class RoundedBox : public QWidget {
    Q_OBJECT
public:
    struct Look {
        std::optional<ColorRole> fill;
        double fillOpacity = 1;
        ColorRole outline = ColorRole::border;
        double outlineWidth = 1;
        double radius = 8;
        friend bool operator==(const Look&, const Look&) = default;
    };
    explicit RoundedBox(QWidget* parent = nullptr);
    void setLook(const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

/// The card of a panel section: its rows stacked without spacing inside a 1-point outline of
/// radius 8; rows paint their backgrounds inside the rounded corners.
class CardFrame : public QWidget {
    Q_OBJECT
public:
    explicit CardFrame(QWidget* parent = nullptr);
    [[nodiscard]] QVBoxLayout* rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* rows_;
};

/// One row of a card: its content in a horizontal layout, an optional background (inside the
/// card's corners) and an optional hairline at its bottom.
class CardRow : public QWidget {
    Q_OBJECT
public:
    CardRow(QWidget* parent, int horizontal, int vertical, bool hairline, std::optional<ColorRole> background = {});
    [[nodiscard]] QHBoxLayout* content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* content_;
    bool hairline_;
    std::optional<ColorRole> background_;
};

/// A one-point line across its width (or up its height) in a role.
class Rule : public QWidget {
    Q_OBJECT
public:
    Rule(ColorRole role, bool vertical, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole role_;
};

} // namespace kelvo
