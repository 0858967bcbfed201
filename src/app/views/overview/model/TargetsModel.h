#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/CardChip.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"

namespace kelvo {

class OverviewBooks;

/// The targets card: every target goal neither archived nor met, in the books' order.
namespace TargetsModel {

struct Row {
    Uuid goalID;
    QString name;
    QString percent; ///< "42%", "7.5%"
    bool needsAttention = false;
    double progress = 0; ///< 0 to 1
    /// Where a straight line to the deadline would be today (0 to 1); none without one or when met.
    std::optional<double> expected;
    QString expectedTip;
    QString facts; ///< "$2,000 of $5,000 · by Mar 31"
    CardChip chip;
    friend bool operator==(const Row&, const Row&) = default;
};

[[nodiscard]] std::vector<Row> rows(const OverviewBooks& books);

/// The percentage of a progress: one decimal between 0 and 0.1 (exclusive), none otherwise.
[[nodiscard]] QString percentText(const Decimal& progress);
/// The fill of a bar `width` wide: at least 4 for a progress above 0, at most the whole bar.
[[nodiscard]] double fillWidth(double progress, double width);
/// Where the expected marker starts in a bar `width` wide: never closer than 2 to its end.
[[nodiscard]] double markerOffset(double expected, double width);

} // namespace TargetsModel

} // namespace kelvo
