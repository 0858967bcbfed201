#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

#include "app/views/kit/charts/ChartTooltip.h"

namespace kelvo {

/// The one tooltip layer of a window: lies over the window's content, takes no mouse, and
/// draws the card of the hovered column handed to it, kept 8 inside its edges. Made on first
/// use as a child of the window, which owns it; follows the window's size.
class HoverTooltipLayer : public QWidget {
    Q_OBJECT
public:
    /// The layer of `widget`'s window, made when there is none.
    [[nodiscard]] static HoverTooltipLayer* of(QWidget* widget);

    /// Shows `tooltip` for the column `slot`, aligned to its trailing edge when `trailing`.
    void show(QWidget* slot, ChartTooltip tooltip, bool trailing);
    /// Takes the card away when it is `slot`'s.
    void clear(const QWidget* slot);
    /// The hovered column's card and where it stands, in the layer's coordinates; none when
    /// no card is shown.
    [[nodiscard]] std::optional<QRectF> cardRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit HoverTooltipLayer(QWidget* window);
    QPointer<QWidget> slot_;
    ChartTooltip tooltip_;
    bool trailing_ = false;
};

} // namespace kelvo
