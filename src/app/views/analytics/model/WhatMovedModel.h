#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"
#include "core/analytics/IncomeDrivers.h"

namespace kelvo {

/// The what-moved card: the selected month's net income against the month before and what
/// moved it.
namespace WhatMovedModel {

/// One driver row, or the row of everything else (no account, no click).
struct Row {
    QString title;
    QString note;
    QString amount;
    ColorRole role = ColorRole::textSecondary;
    bool clickable = false;
    /// The account the transactions are filtered to; none for revenue and the rest row.
    std::optional<Uuid> accountID;
};

struct Card {
    QString note;
    bool showsExplain = false;
    QString caption;
    QString netIncome;
    CardChip chip;
    std::vector<Row> rows;
    /// The footnote under the rows, or in place of them.
    QString footnote;
};

/// The colour of a change: positive, negative, or secondary at zero.
[[nodiscard]] ColorRole changeRole(const Decimal& change);
/// The title and note of a driver's row, `before` being the short name of the month before and
/// `now` that of the selected month.
[[nodiscard]] Row driverRow(const IncomeDriver& driver, const QString& before, const QString& now,
                            const CurrencyCode& currency);
[[nodiscard]] Card card(const AnalyticsModel& m);

} // namespace WhatMovedModel

} // namespace kelvo
