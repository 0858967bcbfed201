#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/store/ShellLayout.h"
#include "app/views/kit/model/SummaryBar.h"
#include "app/views/recurring/model/RecurringBasis.h"
#include "app/views/recurring/model/RecurringRunNotice.h"

namespace kelvo {

/// What the recurring page shows while it is on screen; it starts afresh each time the page is
/// made and is kept neither in the books nor in the preferences.
struct RecurringPageState {
    /// "Active", "Paused", "Ended" or "All"; any other text shows the active items.
    std::string tab = "Active";
    /// The item whose panel is open.
    std::optional<Uuid> selectedID;
    std::string query;
    RecurringKindFilter kind = RecurringKindFilter::all;
    /// The page was opened from the Bills list's link to costs kept as entries.
    bool fromBills = false;
    bool showsDuePreview = false;
    /// What the last making of runs from the page produced.
    std::optional<RecurringRunNotice> notice;
};

/// The recurring page's list and figures, as plain functions of a `RecurringBasis` and the
/// page state: search, kind filter, tabs, groups, totals, the summary bar, the empty states and
/// the widths the layout follows.
namespace RecurringPage {

using Items = std::vector<const RecurringFacts*>;

/// One group of the list.
struct Group {
    QString title;
    QString symbol;
    ListTone tone = ListTone::neutral;
    Items items;
    std::optional<QString> total;
    std::optional<QString> note;
};

/// The four tabs in order; the English texts are also the tab values.
[[nodiscard]] const std::vector<std::string>& tabs();
/// The tab's label: "Active", "Paused", "Ended" as tab titles, "All" as the recurring tab's.
[[nodiscard]] QString tabLabel(std::string_view tab);

/// The search text without blanks (spaces and tabs) at its ends.
[[nodiscard]] QString trimmedQuery(const std::string& query);
/// Whether a search is under way.
[[nodiscard]] bool searching(const RecurringPageState& state);
/// Whether the item's name, account names or contact contain the search, letter case aside.
[[nodiscard]] bool matchesQuery(const RecurringFacts& facts, const QString& trimmed);
/// Whether the kind filter lets the item through.
[[nodiscard]] bool passesKind(const RecurringFacts& facts, RecurringKindFilter kind);
/// The items through the kind filter and the search, in the books' order.
[[nodiscard]] Items filtered(const RecurringBasis& basis, const RecurringPageState& state);
/// The items of `items` on the tab, in their order.
[[nodiscard]] Items inTab(const Items& items, std::string_view tab);
/// Every item of the books.
[[nodiscard]] Items all(const RecurringBasis& basis);
/// The runs due today over every item of the books.
[[nodiscard]] std::int64_t dueTotal(const RecurringBasis& basis);
/// The tab counts over all items: the three states' and every item for "All".
[[nodiscard]] std::vector<int> tabCounts(const RecurringBasis& basis);
/// The list's groups for the tab's items, each only when it holds an item.
[[nodiscard]] std::vector<Group> groups(const RecurringBasis& basis, const Items& items);
/// The ids of the groups' items, group after group, as the list shows them.
[[nodiscard]] std::vector<Uuid> order(const std::vector<Group>& groups);

/// The summary bar above the list.
struct Stats {
    std::vector<SummaryFigure> figures;
    QString trailing;
};
[[nodiscard]] Stats stats(const RecurringBasis& basis, const RecurringPageState& state, const Items& tabItems);

/// What a list that shows nothing says, and what its button does.
struct Empty {
    enum class Effect { clearSearch, clearFilters, showActive, newItem };
    QString symbol;
    QString title;
    std::optional<QString> message;
    QString actionTitle;
    QString actionSymbol;
    bool primary = false;
    Effect effect = Effect::newItem;
    /// The search as typed (trimmed), for the no-results state.
    std::optional<QString> query;
};
[[nodiscard]] Empty empty(const RecurringPageState& state);

/// The widths the page follows.
inline constexpr double panelWidth = 400;
inline constexpr double minListWidth = 560;
/// The panel stands alone in place of the list: something selected and narrower than 960.
[[nodiscard]] bool panelReplacesList(double width, bool selected);
/// The header shows the screen title from 760.
[[nodiscard]] bool showsTitle(double width);
/// The header and filter bar take their compact forms below 700.
[[nodiscard]] bool compact(double width);
/// The due button's title: the number below 700, "%ld due" to 860, "Create %ld due…" from it
/// (narrower, beside the title and its help button, the long title would cut the tabs).
[[nodiscard]] QString dueButtonTitle(double width, std::int64_t due);
/// The room the page asks of the window: 560, or 960 wanted while an item is selected.
[[nodiscard]] PageRoom room(bool selected);
/// The kind filter a hand-over's raw value names: `all` when it names none.
[[nodiscard]] RecurringKindFilter handedKind(const std::string& raw);

} // namespace RecurringPage

} // namespace kelvo
