#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"
#include "core/records/Scenario.h"
#include "core/samples/SampleLog.h"

namespace kelvo {

// Small makers shared by the sample builders. Every record made here gets a fresh random id.

/// The decimal of constant text ("0.11"); the texts given are always decimals.
[[nodiscard]] Decimal sampleDecimal(std::string_view text);

/// An account, marked a money account holding `bankCurrencies` when any are given.
[[nodiscard]] Account sampleAccount(std::string code, std::string name, AccountType type,
                                    std::optional<std::string> group, std::vector<CurrencyCode> bankCurrencies = {});

/// A tax code with the rate read from `rate`.
[[nodiscard]] TaxCode sampleTaxCode(std::string code, std::string name, std::string_view rate, TaxCode::Kind kind,
                                    std::optional<Uuid> payable, std::optional<FilingSchedule> filing);

/// A holding in `currency` filed under `group`, with a fresh id as its account id, so that
/// saving it books it to the investment account of its type.
[[nodiscard]] Holding sampleHolding(std::string name, InvestmentType type, std::optional<std::string> symbol,
                                    std::optional<std::string> unit, std::string heldAt, CurrencyCode currency,
                                    std::string group);

/// A document line on `account`, taxed by `tax` when one is given.
[[nodiscard]] DocumentLine sampleDocumentLine(std::string description, Decimal quantity, Decimal unitPrice,
                                              const Account& account, const TaxCode* tax = nullptr,
                                              std::optional<std::string> unit = std::nullopt);

/// A recurring item without shift, end or pause, at rate 1, whose amount (0 in `currency`) and
/// accounts (two placeholder ids) are still to be set, directly or by applying a template.
[[nodiscard]] RecurringItem sampleRecurringItem(std::string name, Frequency frequency, LocalDate start,
                                                const CurrencyCode& currency, DueAction dueAction,
                                                LocalDate generatedThrough);

/// A scenario change with the value read from `value`, without end, account, recurring item or
/// currency.
[[nodiscard]] Adjustment sampleAdjustment(Adjustment::Kind kind, std::string title, std::string_view value,
                                          LocalDate start, bool isOn);

/// A goal set up on `startDate` with the target read from `target`, neither archived nor
/// counted from its start value.
[[nodiscard]] Goal sampleGoal(std::string name, Goal::Kind kind, GoalMetric metric, Goal::Direction direction,
                              std::string_view target, std::optional<LocalDate> deadline, Decimal startValue,
                              LocalDate startDate);

/// An entry with source manual.
[[nodiscard]] JournalEntry sampleEntry(std::string number, LocalDate date, std::string memo,
                                       std::vector<JournalLine> lines, std::optional<Uuid> contact = std::nullopt,
                                       EntryStatus status = EntryStatus::posted);

/// The weekend rule of the sample stories: a Saturday moves back one day and a Sunday two,
/// both to the Friday before; any other day stays.
[[nodiscard]] LocalDate sampleWorkingDay(int year, int month, int dayOfMonth);

/// The ids of the lines on `accountID` in `currency` of the posted entries dated `from` to
/// `through`, both included: what a reconciliation of that account over those days ticks.
[[nodiscard]] std::set<Uuid> sampleBankLines(const Workspace& books, const Uuid& accountID,
                                             const CurrencyCode& currency, LocalDate from, LocalDate through);

/// Runs `edit` on a copy of `books` and keeps the copy when it succeeds; a refusal is reported
/// to `log` (`stage`, `action` and the error's sentence) and the books stay as they were. The
/// operations of the books may change them before they throw, hence the copy (cheap: the
/// books' lists share storage until changed).
template <typename Edit>
bool attemptOn(Workspace& books, SampleLog& log, std::string_view stage, std::string_view action, Edit&& edit) {
    Workspace copy = books;
    try {
        edit(copy);
    } catch (const std::exception& error) {
        log.refused(stage, std::string(action), error.what());
        return false;
    }
    books = std::move(copy);
    return true;
}

} // namespace kelvo
