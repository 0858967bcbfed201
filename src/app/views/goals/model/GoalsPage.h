#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/goals/model/GoalBarModel.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/model/CardChip.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/planning/GoalStatus.h"

namespace kelvo {

/// What the Goals page reads on every build: the books with their analytic index, today and
/// the width the page has. The pointers must outlive the build.
struct GoalsInputs {
    const AnalyticsBooks* analytics = nullptr;
    LocalDate today;
    double contentWidth = 1200;
    [[nodiscard]] const Workspace& books() const { return analytics->books(); }
    /// The overdue invoices of `today`, found on first use and kept for every row of the page.
    [[nodiscard]] const std::vector<GoalWords::OverdueInvoice>& overdueInvoices() const {
        if (!overdue) overdue = GoalWords::overdueInvoices(books(), today);
        return *overdue;
    }
    /// Filled by `overdueInvoices`; lives as long as these inputs (one build of the page).
    mutable std::optional<std::vector<GoalWords::OverdueInvoice>> overdue = std::nullopt;
};

/// One goal row as the page draws it, in both of its layouts.
struct GoalRowView {
    Uuid id;
    GoalStatus status;
    QString name;
    QString sub;         ///< wide layout: metric, invoices or account, date piece
    QString caption;     ///< under the bar
    QString figure;      ///< the current value
    QString targetWords; ///< "of $25,000", "limit 15.0%"
    QString headline;    ///< two-line layout: the figure of a guardrail, the share of a target as a figure
    bool headlineWarns = false;
    QString detail;      ///< two-line layout's bottom line
    CardChip chip;
    bool archived = false;
    bool breached = false; ///< tinted red
    bool selected = false;
    QString hoverTitle;    ///< "Edit" or "Restore"
    QString hoverSymbol;
};

/// What a card's header link does.
enum class GoalCardLink : std::uint8_t { none, planner, overview, nextTarget };

/// One card of goal rows.
struct GoalCardView {
    QString title; ///< translated
    int count = 0;
    std::optional<QString> tally;
    GoalCardLink link = GoalCardLink::none;
    QString linkTitle;
    std::optional<QString> emptyLine;
    std::vector<GoalRowView> rows;
    bool allReached = false; ///< draw the all-reached state instead of rows
};

/// The page as built for one state of the books, tab and selection.
struct GoalsPageView {
    int activeCount = 0;
    int achievedCount = 0;
    int archivedCount = 0;
    std::optional<QString> checked; ///< "Checked against your books · Dec 31"
    bool empty = false;             ///< the empty state replaces the cards
    bool narrow = false;
    bool compactRows = false;
    bool tight = false;
    std::vector<GoalCardView> cards;
    std::vector<GoalStatus> achieved; ///< for the all-reached state
    std::optional<GoalStatus> panel;  ///< the selected goal, when it is in the books
};

namespace GoalsPage {

inline constexpr const char* active = textKey("Active");
inline constexpr const char* achievedTab = textKey("Achieved");
inline constexpr const char* archivedTab = textKey("Archived");

/// Narrow below 1100 points.
[[nodiscard]] bool isNarrow(double width);
/// The "Checked against your books" caption shows from 960 points.
[[nodiscard]] bool showsChecked(double width);
/// The templates with a count above 0, each filled, joined by " · ".
[[nodiscard]] QString tally(const std::vector<std::pair<int, const char*>>& parts);
/// The goal's own name, or the one written for it.
[[nodiscard]] QString displayName(const Goal& goal, const CurrencyCode& currency);
/// One row of a list; `metOn` only for a met goal.
[[nodiscard]] GoalRowView row(const GoalsInputs& inputs, const GoalStatus& status, bool selected,
                              std::optional<LocalDate> metOn);
/// The whole page.
[[nodiscard]] GoalsPageView build(const GoalsInputs& inputs, const std::string& tab, const std::optional<Uuid>& selectedID);
/// The goal the "Set the next target" link works on: the selected achieved goal, else the first.
[[nodiscard]] std::optional<Goal> nextTargetBase(const GoalLists& lists, const std::optional<Uuid>& selectedID);

/// A new unsaved goal of `kind` for the empty page's buttons.
[[nodiscard]] Goal blank(Goal::Kind kind, LocalDate today);

/// One starter goal of the empty page as a link row.
struct SuggestionView {
    Goal goal;
    QString symbol;
    QString title;
    QString sub;
    QString amount;
};
[[nodiscard]] std::vector<SuggestionView> suggestions(const GoalsInputs& inputs);

/// The all-reached state's texts.
struct AllReachedView {
    std::optional<QString> tally;
    QString sentence;
    bool offersNext = false;
};
[[nodiscard]] AllReachedView allReached(const std::vector<GoalStatus>& achieved, const CurrencyCode& currency, bool narrow);

} // namespace GoalsPage

} // namespace kelvo
