#pragma once

#include <optional>

#include <QString>

#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

class OverviewBooks;

/// The month profit card: this month's revenue and operating cost against last month's, and
/// the net income with its margin.
namespace MonthProfitModel {

struct Line {
    QString label;
    QString amount;
    std::optional<CardChip> chip;
    ColorRole color = ColorRole::textPrimary;
    friend bool operator==(const Line&, const Line&) = default;
};

struct Card {
    QString title; ///< "March profit"
    Line revenue;
    Line cost;
    QString net;
    ColorRole netColor = ColorRole::positive;
    /// "23.4% margin"; empty without income.
    QString margin;
    friend bool operator==(const Card&, const Card&) = default;
};

[[nodiscard]] Card card(const OverviewBooks& books);

} // namespace MonthProfitModel

} // namespace kelvo
