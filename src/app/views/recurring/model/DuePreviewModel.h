#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/recurring/model/RecurringBasis.h"

namespace kelvo {

/// The sheet that makes every run due up to today, as plain values: its title, its rows with
/// their ticks, the summary of what the ticked runs make, and the line that says which post at
/// once.
struct DuePreview {
    struct Row {
        Uuid id;
        bool ticked = true;
        QString symbol;
        QString name;
        QString line2;
        QString amount;
        ColorRole amountColor = ColorRole::textPrimary;
    };
    struct SummaryRow {
        QString label;
        QString value;
        ColorRole color = ColorRole::textPrimary;
    };
    QString title;
    QString subtitle;
    std::vector<Row> rows;
    std::vector<SummaryRow> summary;
    std::optional<QString> why;
    /// The ticked runs, which the Create button counts.
    std::int64_t runs = 0;
    /// The ids of the ticked items.
    std::unordered_set<Uuid> ticked;
};

namespace DuePreviewModel {

/// The preview of the books of `basis` on its day with the items of `unticked` left out.
[[nodiscard]] DuePreview preview(const RecurringBasis& basis, const std::unordered_set<Uuid>& unticked);
/// Whether a due run of the item is made final at once: it records and its amount is fixed.
[[nodiscard]] bool postsDirectly(const RecurringItem& item) noexcept;

} // namespace DuePreviewModel

} // namespace kelvo
