#pragma once

#include <QString>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/SummaryBar.h"
#include "core/base/TextKey.h"
#include "core/banking/ReconciliationStatus.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// The statement list's tabs and search as plain values: which lines a tab and a search keep,
/// how the kept lines split into those carried from earlier statements and this statement's,
/// the tabs' counts and titles, and the three figures of the compact bar.
namespace StatementFilter {

/// The tab values, in their order; each is also the English key of its title ("In" and "Out"
/// show the titles of `labels`).
inline const std::vector<QString> tabs{QString::fromUtf8(textKey("All")), QStringLiteral("In"), QStringLiteral("Out"),
                                       QString::fromUtf8(textKey("Not ticked"))};

/// The tab admits the item: "In" above zero, "Out" below, "Not ticked" unticked, any other value
/// every item.
[[nodiscard]] bool admits(const QString& tab, const ReconciliationStatus::Item& item);

/// The search text as the list uses it: blanks of every kind and tabs taken off both ends,
/// line breaks kept.
[[nodiscard]] QString trimmed(const QString& query);

/// The item matches a trimmed search: the memo or the number contains it as people read them
/// (`SearchText`), or the amount without its sign does, written with the currency's decimals
/// in the number style with its grouping (narrow spaces found as plain ones) or without, or
/// as plain decimal text. An empty search matches every item.
[[nodiscard]] bool matches(const ReconciliationStatus::Item& item, const QString& query, const CurrencyCode& currency);

/// The lines the list shows, as positions in the status's items, each in item order.
struct Rows {
    std::vector<std::size_t> shown;
    /// The shown lines dated before the statement's first day.
    std::vector<std::size_t> carried;
    /// The shown lines that are not carried.
    std::vector<std::size_t> current;
    friend bool operator==(const Rows&, const Rows&) = default;
};
/// The rows for a tab and a trimmed search, split at `start` (none: nothing is carried).
[[nodiscard]] Rows rows(const ReconciliationStatus& status, const QString& tab, const QString& query,
                        const CurrencyCode& currency, std::optional<LocalDate> start);

/// The count of every tab: all items, those above zero, below zero and unticked.
[[nodiscard]] std::map<QString, int> counts(const ReconciliationStatus& status);
/// The titles of "In" and "Out": "Money in" and "Money out", for a card "Charges" and
/// "Payments". Translated.
[[nodiscard]] std::map<QString, QString> labels(bool card);
/// The title of a tab as the strip and the dropdown show it. Translated.
[[nodiscard]] QString title(const QString& tab, bool card);

/// The compact bar's figures: the difference, the statement balance and the ticked balance.
[[nodiscard]] std::vector<SummaryFigure> compactFigures(const ReconciliationStatus& status, bool card);
/// The compact bar's trailing text: "%ld of %ld ticked".
[[nodiscard]] QString tickedText(const ReconciliationStatus& status);

} // namespace StatementFilter
} // namespace kelvo
