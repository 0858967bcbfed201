#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/views/analytics/model/CardSwatch.h"
#include "app/views/kit/charts/ChartTooltip.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class TextLabel;

/// The small kit of the analytics cards: the card frame, its heading and links, the clickable
/// rows, the title blocks and the two small text styles.
namespace analytics {

/// The colour of a chart series in the appearance of the moment.
[[nodiscard]] QColor swatchColor(CardSwatch swatch);
/// The kit's tooltip card of a column's tooltip, series keys resolved now.
[[nodiscard]] ChartTooltip chartTooltip(const ColumnTooltip& tip);

/// A column of card content. Plain content stands 8 in from the column's edges; a `LinkRow`
/// takes the full width, so that its hover fill reaches 8 beyond the content it lines up with.
class CardColumn : public QWidget {
    Q_OBJECT
public:
    explicit CardColumn(int spacing, QWidget* parent = nullptr);
    /// Adds `widget` 8 in from the edges, `above` and `below` of extra space around it.
    void add(QWidget* widget, int above = 0, int below = 0);
    /// Adds a row at the full width.
    void addRow(QWidget* row);
    /// Adds a block of rows stacked without space.
    void addRows(const std::vector<QWidget*>& rows);
    /// Keeps everything added at the top of whatever height the column is given.
    void finish();
    [[nodiscard]] QVBoxLayout* layout() const { return layout_; }

private:
    QVBoxLayout* layout_;
};

/// A card: the overview's card surface around a column inset 16 (8 of it inside the column).
class CardFrame : public QWidget {
    Q_OBJECT
public:
    CardFrame(int spacing, QWidget* parent = nullptr);
    [[nodiscard]] CardColumn* column() const { return column_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardColumn* column_;
};

/// The small text link of a card header: an optional symbol, the title (shown as given), and a
/// chevron when there is no symbol, all in one colour; kept at its own size.
class LinkButton : public KitButton {
    Q_OBJECT
public:
    LinkButton(QString title, ColorRole role, QString symbol = {}, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    ColorRole role_;
    QString symbol_;
};

/// A card's first line: the title (shown as given), an optional note in the figure font that
/// wraps where the line is short, then the trailing links.
[[nodiscard]] QWidget* header(const QString& title, const QString& note, const std::vector<QWidget*>& trailing);

/// A list row: its content, and a chevron when it has an action; lit on hover only then. With
/// an action the whole row is one button to clicks and accessibility (named after the texts of
/// its content); without one it is plain content.
class LinkRow : public QWidget {
    Q_OBJECT
public:
    LinkRow(int height, std::function<void()> action, QWidget* parent = nullptr);
    /// The row's content line, 10 between its elements.
    [[nodiscard]] QHBoxLayout* line() const { return line_; }
    /// Space kept above and below the content line (none at first): a row whose content wraps
    /// grows past its height by as much, so a taller row never touches its neighbours.
    /// With an action, the row's tooltip is those of its content (a chip's help, a cut name).
    void padVertically(int points);
    [[nodiscard]] bool hasAction() const { return action_ != nullptr; }
    [[nodiscard]] bool isHovering() const { return hovering_; }
    /// The button over the row that takes its clicks; none without an action.
    [[nodiscard]] QAbstractButton* button() const { return hit_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeMargins();
    std::function<void()> action_;
    QHBoxLayout* line_;
    int padding_ = 0;
    TappableRow* hit_ = nullptr;
    bool hovering_ = false;
};

/// A chip of the overview's cards, at its own size; a tooltip when `tip` is given.
class ChipLabel : public QWidget {
    Q_OBJECT
public:
    explicit ChipLabel(CardChip chip, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    /// Narrower than its text where the line is short: its text is then drawn smaller, whole.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardChip chip_;
};

/// A figure on one line, drawn smaller where its line is too narrow for it, never cut.
class FittedLabel : public QWidget {
    Q_OBJECT
public:
    FittedLabel(QString text, QFont font, ColorRole role, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    ColorRole role_;
};

/// A filled circle of `side`, in a role's colour or a series colour.
class Dot : public QWidget {
    Q_OBJECT
public:
    Dot(ColorRole role, int side, QWidget* parent = nullptr);
    Dot(CardSwatch swatch, int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ColorRole> role_;
    CardSwatch swatch_ = CardSwatch::recurring;
};

/// `text` with the space before each separator dot made unbreakable (an en space as two no-break
/// spaces), so a wrapped line never starts with a dot.
[[nodiscard]] QString dotsKeptOnTheirLine(QString text);
/// What the title of a `titled` block is: words of the screen, which wrap as the note does, or
/// a name from the books, which keeps one line and is cut at its end where the row is too
/// narrow, whole in its tooltip and in what the row says.
enum class RowTitle : std::uint8_t { words, name };
/// The title over its note (none when empty); the note wraps over the lines it needs.
[[nodiscard]] QWidget* titled(const QString& title, const QString& note, RowTitle kind = RowTitle::words);
/// A label over a figure or a list, on as many lines as it needs.
[[nodiscard]] TextLabel* caption(const QString& text);
/// An explanatory sentence that wraps over as many lines as it needs.
[[nodiscard]] TextLabel* footnote(const QString& text);
/// A one-line amount in the figure font at `points`, kept at its full width.
[[nodiscard]] TextLabel* amount(const QString& text, double points, QFont::Weight weight, ColorRole role);
/// A row of widgets centred vertically, `spacing` apart, with no margins.
[[nodiscard]] QWidget* line(const std::vector<QWidget*>& widgets, int spacing, bool stretchAtEnd = true);

} // namespace analytics

} // namespace kelvo
