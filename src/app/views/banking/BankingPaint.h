#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "app/views/kit/RowPaint.h"
#include "app/views/kit/model/Colors.h"

/// The painting steps the Banking widgets share: the kit's row steps, a currency swatch and an
/// initial tile. Main thread only (fonts).
namespace kelvo::BankingPaint {

/// The page's side gutter, where its lists start their texts.
inline constexpr double pageInset = 24;
/// The height of an account or activity row.
inline constexpr int listRowHeight = 48;

using RowPaint::Mirror;
using RowPaint::line;
using RowPaint::width;
using RowPaint::symbol;

/// A rounded square of `side` filled with the colour.
void swatch(QPainter& painter, const QRectF& box, ColorRole role, double radius = 2);
/// The tile with a name's first letter, as the initial avatar draws it.
void initial(QPainter& painter, const QRectF& box, const QString& name, ColorRole role);

} // namespace kelvo::BankingPaint
