#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

#include "core/records/InvoiceStyle.h"

namespace kelvo {

/// The well in which a logo is framed: the picture fitted into the well with its aspect kept,
/// everything outside the frame dimmed, the frame in the accent with white corner handles.
/// Drags start after 10 points and leave through the callbacks in the displayed picture's
/// points; the owner keeps the crop and sets it back.
class LogoCanvas : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QImage picture; ///< null: a grey area of a 1 × 1 picture
        QSizeF well{600, 260};
        LogoCrop crop;
        bool allCorners = true; ///< false: one handle, at the bottom-right corner
    };
    explicit LogoCanvas(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// The frame dragged by (dx, dy) from where the drag began; the picture shown W × H.
    std::function<void(double dx, double dy, double W, double H)> onMove;
    /// Handle `handle` (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) at (x, y) in
    /// the picture's points.
    std::function<void(int handle, double x, double y, double W, double H)> onResize;
    /// A drag ended.
    std::function<void()> onEnd;
    /// The picture's rectangle in the well.
    [[nodiscard]] QRectF pictureRect() const;
    /// The crop's rectangle in the widget.
    [[nodiscard]] QRectF cropRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] std::vector<QPointF> corners() const;
    Props props_;
    enum class Drag { none, frame, handle };
    Drag drag_ = Drag::none;
    int handle_ = 0;
    bool dragging_ = false;
    QPointF pressed_;
};

} // namespace kelvo
