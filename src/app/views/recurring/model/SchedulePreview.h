#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/recurring/RecurringRuns.h"

namespace kelvo {

/// The next-runs box of the schedule picker: the first three runs of the previewed item with
/// their notes, and one line for the rest: the item's real last run and how many runs are left
/// when it ends, else its rule. The runs are looked for over eight years from today (or from
/// the first unmade run when that is later), so an item started long ago lists its next runs.
struct SchedulePreview {
    struct Row {
        QString date;
        std::optional<QString> note;
        std::optional<QString> amount;
    };
    std::vector<Row> rows;
    std::optional<QString> tail;

    /// The runs of `preview`; a run's number of a limited item goes on from the `before` runs of
    /// the item made before the preview's start, and so does its count of times.
    [[nodiscard]] static SchedulePreview of(const RecurringItem& preview, LocalDate today, std::int64_t before = 0);
    /// The singular or plural label of a unit of `every` as typed.
    [[nodiscard]] static QString unitLabel(int unit, const QString& every);
};

} // namespace kelvo
