#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"
#include "core/analytics/RecurringMoves.h"
#include "core/planning/Budgets.h"
#include "core/records/Budget.h"

namespace kelvo {

class PlannerBooks;

/// What the Budgets tab shows: each budget's spending in the month against its limit, the
/// summary cards with their two filters, the table grouped into cost of revenue and operating
/// costs, the selected budget's panel, and the suggested limits of books without budgets.
namespace BudgetModel {

/// The panel stands beside the list from a content width of 960 (its 360 and the list's 600).
[[nodiscard]] constexpr bool isWide(double contentWidth) noexcept { return contentWidth >= 960; }

/// Spent ÷ limit when the limit is above zero, else 0.
[[nodiscard]] Decimal share(const BudgetStatus& status);
/// Not over, and at least 80% used.
[[nodiscard]] bool isNear(const BudgetStatus& status);
/// Red over the limit, orange from 80%, the accent mark below.
[[nodiscard]] ColorRole budgetColor(const BudgetStatus& status);
/// The fill of the limit bar (1 when over, else the share capped at 1 and at least 0), and the
/// place of the limit on a bar over its limit (none otherwise).
[[nodiscard]] double fill(const BudgetStatus& status);
[[nodiscard]] std::optional<double> limitMark(const BudgetStatus& status);

/// The filter keys of the two filter cards.
inline constexpr std::string_view overFilter = "over";
inline constexpr std::string_view nearFilter = "near";

/// A month counts as closed before today's month, or when the books are closed through its end.
[[nodiscard]] bool isClosed(const Workspace& books, LocalDate month, LocalDate today);

/// A summary card; `filter` is set on the two that filter the table.
struct Card {
    QString label;
    QString value;
    std::optional<CardChip> chip;
    QString context;
    std::optional<std::string> filter;
    std::int64_t count = 0;
    friend bool operator==(const Card&, const Card&) = default;
};
[[nodiscard]] std::array<Card, 4> cards(const std::vector<BudgetStatus>& statuses, LocalDate month, bool closed,
                                        const CurrencyCode& currency);
/// The statuses a filter shows (every one without a filter).
[[nodiscard]] std::vector<BudgetStatus> filtered(const std::vector<BudgetStatus>& statuses,
                                                 const std::optional<std::string>& filter);
/// The filter after a click on a card: off when it was on, on when the card counts a budget.
[[nodiscard]] std::optional<std::string> tapped(const std::optional<std::string>& filter, const Card& card);

/// A group of the table.
struct Group {
    QString title;
    std::vector<BudgetStatus> statuses;
    QString totals;
};
/// "Cost of revenue" (expense accounts coded 5…) then "Operating"; empty groups left out.
[[nodiscard]] std::vector<Group> groups(const std::vector<BudgetStatus>& shown, const CurrencyCode& currency);

/// The accounts without a limit: unarchived expense accounts without a budget this month that
/// hold no investment results, in stored order.
[[nodiscard]] std::vector<const Account*> withoutLimit(const PlannerBooks& books,
                                                       const std::vector<BudgetStatus>& statuses);
/// "… more expense accounts have no limit: …"; empty when every account has one.
[[nodiscard]] QString withoutLimitSentence(const std::vector<const Account*>& accounts);

/// The cells of a row.
struct Row {
    QString account;
    QString spent;
    ColorRole spentColor = ColorRole::textPrimary;
    bool spentBold = false;
    QString share;
    ColorRole shareColor = ColorRole::textTertiary;
    QString limit;
    QString left;
    ColorRole leftColor = ColorRole::textPrimary;
    friend bool operator==(const Row&, const Row&) = default;
};
[[nodiscard]] Row row(const BudgetStatus& status, const CurrencyCode& currency);

/// What a screen reader says for the table's parts, as they are drawn: a card its label, value,
/// chip and context; the column titles; a group its title, count and totals; a row its account
/// and each cell after its column's title.
[[nodiscard]] QString spokenText(const Card& card);
[[nodiscard]] QString spokenColumns();
[[nodiscard]] QString spokenText(const Group& group);
[[nodiscard]] QString spokenText(const Row& row);

/// The panel's summary chip and month label.
[[nodiscard]] CardChip panelChip(const BudgetStatus& status, const CurrencyCode& currency);
[[nodiscard]] QString panelMonth(LocalDate month, bool closed);

/// The six months ending with the panel's month.
struct History {
    std::vector<LocalDate> months;
    std::vector<Decimal> amounts;
    QString average;
    QString sentence;
    /// Each bar's height share of the tallest of the months and the limit (0 to 1), its colour.
    std::vector<double> heights;
    std::vector<ColorRole> colors;
    double limitHeight = 0;
};
[[nodiscard]] History history(const PlannerBooks& books, const BudgetStatus& status, LocalDate month);

/// A posted entry behind the month's figure, newest first.
struct EntryRow {
    Uuid id;
    QString title;
    QString details;
    QString amount;
};
[[nodiscard]] std::vector<EntryRow> entries(const PlannerBooks& books, const BudgetStatus& status, LocalDate month,
                                            std::size_t count);

/// What the budget editor shows for an account: its spending this month and the average of the
/// three months before, rounded to the currency's minor units.
[[nodiscard]] Decimal thisMonth(const PlannerBooks& books, const Uuid& account);
[[nodiscard]] Decimal average(const PlannerBooks& books, const Uuid& account);
/// The typed limit as a number; none when it is not one.
[[nodiscard]] std::optional<Decimal> typedLimit(const std::string& text);
/// The line under the limit field: why the limit cannot be saved when it is zero or less, else
/// how spending in other currencies counts.
[[nodiscard]] QString limitHint(const std::string& text);
/// The editor's preview of a typed limit against this month's spending.
struct Preview {
    QString header;
    CardChip chip;
    double fill = 0;
    ColorRole color = ColorRole::accentMark;
    QString summary;
};
[[nodiscard]] Preview preview(const Decimal& limit, const Decimal& spent, LocalDate month, const CurrencyCode& currency);
/// Saves the budget editor's `edited` budget. A new one (`opened` none) is appended unless its
/// account already has a limit. An edit applies only the fields that differ from `opened` to
/// the budget with that id as it is now in the books, so a change made meanwhile elsewhere
/// stays; `RecordGone` when that budget was removed, and a refusal when the account chosen
/// has a limit of its own. The books are unchanged when it throws.
void save(Workspace& books, const std::optional<Budget>& opened, const Budget& edited);

/// The suggested limits of books without budgets.
struct Suggestion {
    SuggestedBudget suggestion;
    QString name;
    QString average;
    QString limit;
};
[[nodiscard]] std::vector<Suggestion> suggestions(const PlannerBooks& books);
/// The books with a budget for each chosen account that has none yet, in one change.
void create(Workspace& books, const std::vector<std::pair<Uuid, Decimal>>& chosen);

} // namespace BudgetModel

} // namespace kelvo
