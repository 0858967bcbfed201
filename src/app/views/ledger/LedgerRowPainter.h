#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "app/views/ledger/model/LedgerColumns.h"
#include "app/views/ledger/model/LedgerRows.h"
#include "core/base/Decimal.h"

class QPainter;
class QWidget;

namespace kelvo {

struct LedgerItem;

/// The painter of the general ledger table's rows, its column header and its closing row, all
/// lined up on one `LedgerColumns`. Rows are painted from the model's items and the line rows'
/// texts; nothing here keeps state. Main thread (fonts, icons).
namespace LedgerRowPainter {

/// Where and how the rows are painted.
struct Frame {
    LedgerColumns columns;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    double devicePixelRatio = 1;
};

/// Paints `item` into `rect`. `line` holds the texts of a line row (ignored for other kinds);
/// `selected` marks a line of the selected entry; `query` is the search a match total names.
/// Account heading rows are drawn by the caller's group header.
void paint(QPainter& painter, const QRect& rect, const LedgerItem& item, const LedgerRows::LineView* line,
           bool selected, const QString& query, const Frame& frame);

/// Where the "Clear search" button of a match-total row `item` painted in `rect` lies.
[[nodiscard]] QRect clearSearchRect(const QRect& rect, const LedgerItem& item, const QString& query, const Frame& frame);

/// The column titles: Date, Description and the amount columns of the tier.
void paintHeader(QPainter& painter, const QRect& rect, const Frame& frame);
/// Those titles in reading order, as `paintHeader` writes them.
[[nodiscard]] QStringList headerTitles(const LedgerColumns& columns);

/// What a screen reader says for `item` (not an account's heading, whose words are its group
/// header's): the words its row paints in `columns`' tier, in reading order, each figure after
/// its column's title, a side figure with its "Dr" or "Cr". `line` and `query` as for `paint`.
[[nodiscard]] QString spokenText(const LedgerItem& item, const LedgerRows::LineView* line, const QString& query,
                                 const LedgerColumns& columns);

/// A closing row: the title, in the wide tier the debit and credit totals, and the balance.
void paintClosing(QPainter& painter, const QRect& rect, const QString& title, const Decimal& debit,
                  const Decimal& credit, const Decimal& amount, const Frame& frame);

} // namespace LedgerRowPainter

} // namespace kelvo
