#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "app/views/kit/model/Colors.h"

/// The painting steps of rows that a list delegate or a painted widget draws itself: boxes
/// placed from the leading edge (mirrored right to left), one-line texts that never cut a figure
/// and symbols centred in a box. Main thread only (fonts).
namespace kelvo::RowPaint {

/// Places boxes from the leading edge of `row`: `x` from the leading side, mirrored when the
/// layout runs right to left.
struct Mirror {
    QRectF row;
    bool rtl = false;
    [[nodiscard]] QRectF at(double x, double y, double width, double height) const {
        return rtl ? QRectF(row.right() - x - width, y, width, height) : QRectF(row.left() + x, y, width, height);
    }
};

/// Draws `text` on one line in `box` as `Painting::keepingFigures` fits it (words cut with an
/// ellipsis where they do not fit, an amount drawn smaller, whole), aligned by `alignment`
/// (leading, trailing or centred) and vertically centred.
void line(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, ColorRole role,
          Qt::Alignment alignment = Qt::AlignLeading);
/// The width `text` takes in `font`.
[[nodiscard]] double width(const QFont& font, const QString& text);
/// The symbol `name` of `points`, centred in `box`.
void symbol(QPainter& painter, const QRectF& box, const QString& name, double points, ColorRole role,
            Qt::LayoutDirection direction, double devicePixelRatio);

} // namespace kelvo::RowPaint
