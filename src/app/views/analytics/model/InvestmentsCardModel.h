#pragma once

#include <array>
#include <optional>

#include <QString>

#include "app/views/analytics/model/AnalyticsModel.h"
#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The investments card: the holdings' value on the as-of day and the year's results, kept out
/// of every other figure of the page.
namespace InvestmentsCardModel {

struct Line {
    QString label;
    QString value;
    ColorRole role = ColorRole::textPrimary;
};

struct Card {
    QString note;
    QString caption;
    QString value;
    std::optional<CardChip> chip;
    std::array<Line, 3> lines;
};

[[nodiscard]] Card card(const AnalyticsModel& m);

} // namespace InvestmentsCardModel

} // namespace kelvo
