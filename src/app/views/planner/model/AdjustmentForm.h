#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/CardChip.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/RecurringItem.h"
#include "core/records/Scenario.h"

namespace kelvo {

class PlannerBooks;

/// The scenario change sheet's state and what it works out from it: the change that saving
/// would write, the proposed title, the months offered, the cash preview, the pickers' choices
/// and the hints. Plain data; the sheet binds its controls to it.
struct AdjustmentForm {
    enum class Mode { monthly, percent, stop, once };

    Uuid scenarioID;
    Adjustment original;
    bool isNew = true;
    bool incoming = false;
    Mode mode = Mode::monthly;
    std::string title;
    std::string valueText;
    std::optional<CurrencyCode> currency;
    std::optional<Uuid> accountID;
    std::optional<Uuid> recurringItemID;
    LocalDate start;
    std::optional<LocalDate> end;

    /// The form over `change`, with the amount written in the reporting currency's decimals
    /// (`reportingScale`) or its own currency's.
    [[nodiscard]] static AdjustmentForm open(const Uuid& scenario, const Adjustment& change, bool isNew,
                                             int reportingScale);

    /// The typed number: "−" read as "-", "+" dropped; none when it is not a number.
    [[nodiscard]] std::optional<Decimal> typedNumber() const;
    /// The change saving would write; none while the inputs make no valid change.
    [[nodiscard]] std::optional<Adjustment> draft(const Workspace& books, LocalDate today) const;
    /// The title proposed while the name is empty.
    [[nodiscard]] QString autoName(const Workspace& books) const;
    /// The 27 month starts offered from the earlier of today's month and the change's own start.
    [[nodiscard]] std::vector<LocalDate> months(LocalDate today) const;

    /// The reporting currency first, then every currency with a rate, by code.
    [[nodiscard]] static std::vector<CurrencyCode> currencies(const Workspace& books);
    /// The hint under the amount: the reporting value at today's rate, or the missing rate.
    [[nodiscard]] std::optional<QString> amountHint(const Workspace& books, LocalDate today) const;
    /// The hint under the percentage.
    [[nodiscard]] QString percentHint() const;

    /// The books with the change saved into its scenario as the scenario is now: after its last
    /// change when `isNew`; else in place, where only what `edited` changed from `opened` (the
    /// change as the sheet opened it) is written, so the on/off state the scenario's list left
    /// and whatever an agent changed meanwhile in the other fields stay. What the change does
    /// (its kind, amount and currency) is one field: their meanings go together.
    /// `RecordGone` when the scenario, or the edited change, was removed meanwhile.
    static void save(Workspace& books, const Uuid& scenario, const Adjustment& opened, const Adjustment& edited,
                     bool isNew);
    /// The books without the change in its scenario.
    static void remove(Workspace& books, const Uuid& scenario, const Uuid& change);

    friend bool operator==(const AdjustmentForm&, const AdjustmentForm&) = default;
};

/// The cash preview line: the ending cash with the change and its difference.
struct AdjustmentPreview {
    QString label;
    QString amount;
    std::optional<CardChip> chip;
};
[[nodiscard]] std::optional<AdjustmentPreview> adjustmentPreview(const PlannerBooks& books, const AdjustmentForm& form);

/// The short frequency word of a recurring item ("mo", "2 wk", "6 mo", "qtr").
[[nodiscard]] QString frequencyShort(const RecurringItem& item);

} // namespace kelvo
