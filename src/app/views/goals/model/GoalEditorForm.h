#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/money/Locale.h"
#include "core/planning/GoalStatus.h"

namespace kelvo {

/// The rows of the editor's measure list, in their order.
enum class GoalMetricChoice : std::uint8_t {
    cash,
    mrr,
    revenue,
    netIncome,
    spending,
    overdue,
    daysToPay,
    cover,
    margin,
    netFlow,
    netWorth,
    investments,
    investmentIncome,
    unrealized,
};

/// What the goal editor's form holds while it is open: the typed texts and picks, with the
/// stored goal it edits (none for a new goal). Every figure it shows is worked out from the
/// form and the books when asked, so a change of the books shows at once.
struct GoalEditorForm {
    std::optional<Goal> existing;
    Uuid goalID;
    std::string name;
    Goal::Kind kind = Goal::Kind::target;
    GoalMetricChoice choice = GoalMetricChoice::mrr;
    std::optional<Uuid> accountID;
    Goal::Direction direction = Goal::Direction::atLeast;
    std::string target;
    LocalDate deadline;
    bool countFromStart = false;

    /// The form of `goal` (none: a blank form). A goal that is not in the books opens as a new
    /// one with its fields filled in and a fresh id.
    [[nodiscard]] static GoalEditorForm open(const std::optional<Goal>& goal, LocalDate today, const Workspace& books,
                                             const Locale& locale);

    /// The measure of a row; the spending row needs an account.
    [[nodiscard]] static std::optional<GoalMetric> metric(GoalMetricChoice choice, const std::optional<Uuid>& account);
    /// The row of a measure.
    [[nodiscard]] static GoalMetricChoice choiceOf(const GoalMetric& metric);
    /// The name of the spending measure's account; none for other measures or a missing account.
    [[nodiscard]] static std::optional<std::string> accountName(const GoalMetric& metric, const Workspace& books);
    /// The English title and group of a row.
    [[nodiscard]] static const char* title(GoalMetricChoice choice);
    [[nodiscard]] static const char* group(GoalMetricChoice choice);
    /// Typed in a money field (and whether negatives are allowed).
    [[nodiscard]] static bool typesMoney(GoalMetricChoice choice);
    [[nodiscard]] static bool allowsNegative(GoalMetricChoice choice);

    [[nodiscard]] std::optional<GoalMetric> metric() const { return metric(choice, accountID); }
    /// Today's value of the chosen measure.
    [[nodiscard]] std::optional<Decimal> now(const AnalyticsBooks& books, LocalDate today) const;
    /// The typed amount in the measure's unit (percent measures as fractions); none when unreadable.
    [[nodiscard]] std::optional<Decimal> amount(const Locale& locale) const;
    /// The goal the form describes, or none while it cannot be saved.
    [[nodiscard]] std::optional<Goal> draft(const AnalyticsBooks& books, LocalDate today, const Locale& locale) const;
    /// Why saving is not possible yet; none exactly when there is a draft.
    [[nodiscard]] std::optional<QString> reason(const Locale& locale) const;
    /// The name trimmed of spaces and tabs at both ends.
    [[nodiscard]] std::string trimmedName() const;

    /// Picks a kind card: a new form still on recurring revenue turns to "at least" for a guardrail.
    void pickKind(Goal::Kind picked);

    /// The measure list's options: the investment rows only with holdings or when chosen.
    [[nodiscard]] std::vector<SelectOption<int>> options(const AnalyticsBooks& books, LocalDate today) const;
    /// "Now $12,400 this month" beside the measure's label; none without a measure.
    [[nodiscard]] std::optional<QString> nowText(const AnalyticsBooks& books, LocalDate today) const;
    /// The two labels of "Fill the bar from": zero and today’s value of the measure (also when
    /// editing a goal, whatever it started at).
    [[nodiscard]] std::array<QString, 2> fillLabels(const AnalyticsBooks& books, LocalDate today) const;
    /// The explanation under it.
    [[nodiscard]] QString fillExplanation(const AnalyticsBooks& books, LocalDate today, const Locale& locale) const;
    /// The "Fill the bar from" section shows: a target with "at least" and a measure.
    [[nodiscard]] bool showsFill() const;
    /// "Every month" or "Every day": how often a guardrail is checked.
    [[nodiscard]] QString checked() const;
    /// The start value a new goal gets, or the stored one's.
    [[nodiscard]] Decimal startValue(const AnalyticsBooks& books, LocalDate today) const;
};

/// The preview card of a draft: where it would stand today.
struct GoalPreview {
    QString name;
    QString caption;
    GoalStatus status;
    CardChip chip;
};
[[nodiscard]] GoalPreview goalPreview(const AnalyticsBooks& books, const Goal& draft, LocalDate today);

} // namespace kelvo
