#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/views/taxes/model/TaxRows.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/IncomeTaxReserve.h"
#include "core/tax/TaxActionGroups.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

/// What the Summary tab lists: the open returns grouped by what they need, the income tax
/// reserve, and the footer lines that point to History. Built once per change of the page's
/// returns; pure apart from the formats' state the texts are written in.
namespace SummaryTab {

/// The inputs of the tab's rows.
struct Inputs {
    LocalDate today;
    CurrencyCode reporting;
    /// The first day of the current fiscal year.
    LocalDate fiscalStart;
    std::optional<std::string> selected;
    /// The list's width: chips shorten below 640 and go under the title below 600.
    double listWidth = 1200;
    /// Measures the rows' texts: with one, chips go under the title only where they do not fit
    /// beside it, and a subtitle too long for its line leaves out the period's dates.
    RowMeasures measures;
};

/// The tab's content.
struct Tab {
    std::vector<TaxActionGroupReturns> groups;
    /// The keys of the grouped returns, group after group, then "income-tax-reserve": the order
    /// the panels step through.
    std::vector<std::string> order;
    /// The returns with nothing to pay, in the page's order.
    std::vector<TaxReturn> nothingToPay;
    /// No tax code and no return: the tab offers to add a tax code.
    bool empty = false;
    /// The paid return paid last, with the day of its last payment.
    std::optional<std::pair<TaxReturn, LocalDate>> lastSettled;
};
/// The tab for `returns` (as the page computes them) of books with or without tax codes.
[[nodiscard]] Tab tab(const std::vector<TaxReturn>& returns, bool hasCodes, LocalDate today);

/// The painted lines: each group's header and rows, then the income tax header and row.
[[nodiscard]] std::vector<TaxListItem> items(const Tab& tab, const IncomeTaxReserve& reserve, const Inputs& inputs);

/// The header of an action group, its total in the reporting currency.
[[nodiscard]] TaxGroupHeader groupHeader(const TaxActionGroupReturns& group, const CurrencyCode& reporting);
/// The row of an open return.
[[nodiscard]] TaxRow returnRow(const TaxReturn& taxReturn, const Inputs& inputs);
/// The second line of a return row: the period and its dates (unless `withDates` is false),
/// what is special about its state, and the tax account.
[[nodiscard]] QString returnSubtitle(const TaxReturn& taxReturn, TaxReturn::Status status,
                                     const CurrencyCode& reporting, bool withDates = true);
/// The row of the income tax reserve.
[[nodiscard]] TaxRow reserveRow(const IncomeTaxReserve& reserve, const Inputs& inputs);

/// The paid return (with a filing of a non-zero amount) whose last payment is latest, first in
/// list order among equal days, with that day; none when no return qualifies.
[[nodiscard]] std::optional<std::pair<TaxReturn, LocalDate>> lastSettled(const std::vector<TaxReturn>& returns);

/// The lines under the list: the periods with nothing to pay, then the last paid return.
[[nodiscard]] std::vector<TaxFooterLine> footerLines(const Tab& tab);

} // namespace SummaryTab
} // namespace kelvo
