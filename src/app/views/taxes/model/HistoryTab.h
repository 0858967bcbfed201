#pragma once

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/state/TaxesState.h"
#include "app/views/taxes/model/TaxRows.h"
#include "core/base/TextKey.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/tax/TaxActionGroups.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Account;
struct Workspace;

/// What the History tab lists: the settled returns by fiscal year, newest first, narrowed by a
/// filter and a year. Built once per change of the page's returns or of the tab's state.
namespace HistoryTab {

/// The filters, also the items of the filter tabs.
inline constexpr std::array<std::string_view, 4> filters{textKey("All"), textKey("Paid"), textKey("Filed"),
                                                         textKey("Nothing to pay")};

/// "Paid" for a paid or refunded return, "Nothing to pay" for a period without tax, else
/// "Filed".
[[nodiscard]] std::string_view filterOf(const TaxReturn& taxReturn, LocalDate today);

/// One year's returns after the filter.
struct Section {
    LocalDate year;
    std::vector<TaxReturn> returns;
};

/// The tab's content.
struct Tab {
    /// The fiscal years with settled returns, newest first.
    std::vector<LocalDate> years;
    /// Every settled return of every year.
    std::size_t allCount = 0;
    /// Per filter, the returns of the chosen year (or all years) it shows; "All" counts them all.
    std::map<std::string, int, std::less<>> counts;
    std::vector<Section> sections;
    /// The ids of the rows in the order they stand: the panel steps through them.
    std::vector<std::string> order;
    /// The settled return the page's selection names; none for a selection that is not one.
    std::optional<TaxReturn> selected;
};
/// The tab for `returns` (as the page computes them) on `today`, in fiscal years starting in
/// the books' month `fiscalMonth`, with the page's filter, year and selection.
[[nodiscard]] Tab tab(const std::vector<TaxReturn>& returns, LocalDate today, int fiscalMonth, const TaxesState& state);

/// The header of one year's section: its name, its count, and the total of its paid returns.
[[nodiscard]] TaxGroupHeader sectionHeader(const Section& section, int fiscalMonth, const CurrencyCode& reporting);

/// What a row needs of the books besides the return: an entry by id and an account by id.
struct RowInputs {
    LocalDate today;
    CurrencyCode reporting;
    std::optional<std::string> selected;
    double listWidth = 1200;
    /// Measures the row's texts: with one, chips go under the title only where they do not fit
    /// beside it, and a subtitle too long for its line leaves out the period's dates.
    RowMeasures measures;
    /// The first entry of the books with the id; null when none.
    std::function<const JournalEntry*(const Uuid&)> entry;
    /// The account with the id; null when none.
    std::function<const Account*(const Uuid&)> account;
};
/// The row of a settled return.
[[nodiscard]] TaxRow row(const TaxReturn& taxReturn, const RowInputs& inputs);
/// The painted lines of the sections.
[[nodiscard]] std::vector<TaxListItem> items(const Tab& tab, int fiscalMonth, const RowInputs& inputs);

/// The empty state: what is missing, and whether "Show all" brings the rest back.
struct Empty {
    QString symbol;
    QString title;
    QString message;
    bool showAll = false;
};
[[nodiscard]] Empty empty(const Tab& tab, std::string_view filter);

/// One item of the fiscal-year menu: "All years", then each year.
struct YearItem {
    std::optional<LocalDate> year;
    QString title;
    bool selected = false;
};
[[nodiscard]] std::vector<YearItem> yearMenu(const std::vector<LocalDate>& years,
                                             const std::optional<LocalDate>& chosen, int fiscalMonth);
/// The menu button's text: "All years" or the chosen year's.
[[nodiscard]] QString yearTitle(const std::optional<LocalDate>& chosen, int fiscalMonth);

} // namespace HistoryTab
} // namespace kelvo
