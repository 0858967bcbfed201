#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/CardChip.h"

class QPainter;

namespace kelvo {

/// Painting of the overview's card kit, shared by the home screen and the screens that reuse
/// its cards. Texts are drawn as given: callers translate and format them.
namespace CardPaint {

/// The card surface: a rounded rectangle (radius 8) in `bgHover` while hovering, else
/// `bgSurface`, outlined 1 wide in `border`; the painter is clipped to it afterwards.
void surface(QPainter& painter, const QRectF& rect, bool hovering);
/// The chip's own size: its text in the amount font at 11, the symbol before it, 20 high; at
/// most `room` wide, its text set smaller where it would not fit, never cut.
[[nodiscard]] QSizeF chipSize(const CardChip& chip, double room = std::numeric_limits<double>::infinity());
/// Paints the chip with its top-left corner at `origin` (mirrored by the caller in right to left),
/// at most `room` wide as `chipSize` measures it.
void chip(QPainter& painter, const QWidget* widget, const QPointF& origin, const CardChip& chip,
          double room = std::numeric_limits<double>::infinity());
/// Paints the sparkline of `values` in a 45 by 24 box at `origin`.
void sparkline(QPainter& painter, const QPointF& origin, const std::vector<double>& values);
/// `rect` placed within `bounds` for the widget's direction (mirrored in right to left).
[[nodiscard]] QRectF visual(const QWidget* widget, const QRectF& bounds, const QRectF& rect);

} // namespace CardPaint

/// The borderless link of a card header: its text and a small chevron in the accent text colour.
class CardLink : public KitButton {
    Q_OBJECT
public:
    explicit CardLink(QString title, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

/// The 20-high header row of a card: the title, an optional count badge, and an optional link
/// at the trailing end.
class CardHeader : public QWidget {
    Q_OBJECT
public:
    explicit CardHeader(QWidget* parent = nullptr);
    /// `link` empty: no link. `onLink` runs on a click of the link.
    void setProps(QString title, std::optional<int> count, QString link, std::function<void()> onLink);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] CardLink* link() const { return link_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QString title_;
    std::optional<int> count_;
    CardLink* link_ = nullptr;
};

/// A figure tile: label (or a control in its place), a large value with a sparkline, a chip and
/// a context line, on the card surface that lights while the pointer is over it; the whole card
/// is one button.
class StatCard : public KitButton {
    Q_OBJECT
public:
    struct Props {
        QString label;
        QString symbol;
        QString value;
        CardChip chip;
        QString context;
        std::vector<double> series;
        QString hoverSymbol;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit StatCard(QWidget* parent = nullptr);
    void setProps(Props props);
    /// Puts `label` (owned by the card) in place of the label and its symbol.
    void setLabelWidget(QWidget* label);
    /// Wraps the context line over the lines it needs, the card as tall as they take at its
    /// width (`heightForWidth`), rather than keeping it to one line cut at its end.
    void setWrapsContext(bool wraps);
    [[nodiscard]] bool hasHeightForWidth() const override { return wrapsContext_; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] bool isHovering() const { return hovering_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {160, sizeHint().height()}; }
    /// The card's height, the same with or without a context line: 136 with the Latin fonts,
    /// more where the interface language's fonts stand taller.
    [[nodiscard]] static int preferredHeight();
    /// The height of the value row and of the context line in the current fonts.
    [[nodiscard]] static double valueHeight();
    [[nodiscard]] static double contextHeight();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void nameByWords();
    /// The lines of the context wrapped at the card's `width`.
    [[nodiscard]] QStringList contextLines(int width) const;
    Props props_;
    bool wrapsContext_ = false;
    QPointer<QWidget> labelWidget_;
    bool hovering_ = false;
};

} // namespace kelvo
