#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/ShellLayout.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/PeriodModels.h"
#include "app/views/kit/model/SummaryBar.h"
#include "core/chart/ChartOfAccounts.h"

namespace kelvo {

struct ChartState;
struct Workspace;

/// What the chart of accounts page shows around its list, as plain values: the tabs, the
/// filter the tree is built with, the summary strip, the as-of presets, the scope line and the
/// widths at which its parts change form.
namespace ChartPage {

/// One type tab: its English title and the type it shows (none: all five).
struct Tab {
    std::string_view title;
    std::optional<AccountType> type;
};
/// The six tabs, "All" first.
[[nodiscard]] std::span<const Tab> tabs();
/// The type of the tab titled exactly `tab`; none for "All" and for a title that is no tab.
[[nodiscard]] std::optional<AccountType> tabType(std::string_view tab);
/// The type "New account" opens the editor with: the tab's, expense on "All".
[[nodiscard]] AccountType newAccountType(std::string_view tab);

/// Whether no entry of the books is posted (the starter card shows, "Hide unused" is off).
/// Stops at the first posted entry.
[[nodiscard]] bool isNew(const Workspace& books);
/// Archived accounts of `type` (of every type for none), whatever the filters and search.
[[nodiscard]] int archivedCount(const Workspace& books, std::optional<AccountType> type);
/// The tree's filter for the page's state: the selected account is revealed while it is
/// archived and archived accounts are hidden.
[[nodiscard]] ChartFilter filter(const ChartState& state, const Workspace& books);
/// The page's tree under `filter`, its search finding a group by its stored name or by the name
/// the interface shows (a built-in group in the interface language).
[[nodiscard]] ChartTree tree(const Workspace& books, const ChartFilter& filter, const ChartBasis& basis);

/// The as-of presets for `today` and the books' stored fiscal start month. A stored month
/// outside 1 to 12 is clamped into that range for the presets; `clampedFrom` then holds it.
struct Presets {
    std::vector<PeriodModel::NamedDate> dates;
    int fiscalStartMonth = 1;
    std::optional<int> clampedFrom;
};
[[nodiscard]] Presets presets(LocalDate today, int storedFiscalStartMonth);
/// What the page says while the stored month is clamped: which month the presets count the
/// fiscal year from instead; none while the stored month is one of the year's.
[[nodiscard]] std::optional<QString> clampNote(const Presets& presets);
/// Whether the as-of picker shows the books closed on `date`: closed through a date that is
/// not the opening date, and `date` on or before it.
[[nodiscard]] bool asOfLocked(const Workspace& books, LocalDate date);
/// The as-of date the page keeps for a picked date: none when it is today.
[[nodiscard]] std::optional<LocalDate> pickedAsOf(LocalDate picked, LocalDate today);

/// The summary strip: figures, trailing text and, on "All", the balance badge. A type tab's
/// figures are its section's total, then (equity) the earlier years, then one per group, labelled
/// with the group's shown name (`accountGroupText`) as given.
struct Summary {
    struct Badge {
        QString text;
        QString symbol;
        ColorRole color = ColorRole::positive;
        QString help;
    };
    std::vector<SummaryFigure> figures;
    QString trailing;
    std::optional<Badge> badge;
    /// The figures add up to what the badge checks: the bar shows every one of them.
    bool everyFigure = false;
};
[[nodiscard]] Summary summary(const ChartTree& tree, std::optional<AccountType> tabType, std::string_view query,
                              const CurrencyCode& reporting);
/// "1 account" or "%ld accounts", then " · %ld archived hidden" when some are.
[[nodiscard]] QString countsText(int accountCount, int archivedHidden);
/// The search as the page compares it: blanks and tabs off both ends (line breaks stay).
[[nodiscard]] std::string_view trimmedQuery(std::string_view query);
/// The archive note of the search lines.
[[nodiscard]] QString archiveNote(bool showArchived);
/// The scope line under the sections while searching; none without a search or without rows.
[[nodiscard]] std::optional<QString> scopeLine(const ChartTree& tree, std::string_view query, bool showArchived);

/// What the page's width decides.
struct Widths {
    bool searchFolds = false;       ///< below 760
    bool showsTitle = false;        ///< from 820
    bool compactChips = false;      ///< below 900
    bool wideAsOf = false;          ///< from 900: the picker is 232 wide
    bool panelReplacesList = false; ///< a selection and below 960
    friend bool operator==(const Widths&, const Widths&) = default;
};
[[nodiscard]] Widths widths(double contentWidth, bool selected);
/// The room the page asks of the window: 560 at least, 960 wished with a selection.
[[nodiscard]] PageRoom room(bool selected);

} // namespace ChartPage
} // namespace kelvo
