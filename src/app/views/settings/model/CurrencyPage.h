#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/money/ExchangeRates.h"
#include "core/money/Locale.h"

namespace kelvo {

struct Workspace;

// What the currency settings show and check: the other currencies in use with their latest
// rate and usage, the warnings about month-end rates, the direction a rate is typed in, and the
// reading of a typed rate. Plain functions over the books; the texts in the interface language.
namespace CurrencyPage {

/// The day month-end rates are asked for: today when it ends its month, else the last day of
/// the month before.
[[nodiscard]] LocalDate referenceMonthEnd(LocalDate today);
/// The currencies in use but the reporting one, in the books' order (accounts, then rates).
[[nodiscard]] std::vector<CurrencyCode> otherCurrencies(const Workspace& books);
/// The rate of `currency` with the latest date (the last of the table, which is kept by date).
[[nodiscard]] std::optional<ExchangeRate> latestRate(const Workspace& books, const CurrencyCode& currency);
/// Whether a rate is typed as reporting units per 1 of `currency` (true) or as units of
/// `currency` per 1 reporting unit (false): the user's choice when made; else by the latest rate
/// above 0 (below 1: true); else by the currency's decimals.
[[nodiscard]] bool perForeign(std::optional<bool> typed, const std::optional<ExchangeRate>& latest,
                              const CurrencyCode& currency, const CurrencyCode& reporting);
/// The text of a direction, "EUR per 1 USD", its "1 USD" one left-to-right piece.
[[nodiscard]] QString directionText(bool perForeign, const CurrencyCode& currency, const CurrencyCode& reporting);
/// The line under the reporting currency's name: where it came from and how rates read. Its
/// one ("per 1 of the stronger") is a word of the sentence, in the number style's digits.
[[nodiscard]] QString reportingNote();
/// "1 account · 2 documents": a count of 1 singular, any other plural.
[[nodiscard]] QString usage(std::int64_t accounts, std::int64_t documents);

/// One row of "Currencies in use".
struct Row {
    CurrencyCode code;
    /// The currency's name in the interface language, else its code.
    QString name;
    /// The latest rate's text, "No rate yet" without one.
    QString rate;
    bool hasRate = false;
    /// The latest rate's date ("MMMd"); empty without one.
    QString date;
    QString usage;
    /// Every rate of the currency, newest first.
    std::vector<ExchangeRate> history;
};

/// A currency without a rate for the reference month end.
struct Warning {
    CurrencyCode code;
    QString title;
    QString detail;
    QString button;
};

/// What the page shows of the books on `today`.
struct Model {
    CurrencyCode reporting;
    LocalDate monthEnd;
    std::vector<Warning> warnings;
    std::vector<Row> rows;
};

/// The page's model: one walk of the accounts, the documents and the rates.
[[nodiscard]] Model model(const Workspace& books, LocalDate today);

/// The outcome of pressing "Add rate": the rate to store, or why not.
struct Addition {
    std::optional<ExchangeRate> rate;
    std::optional<QString> problem;
};
/// Checks a typed rate: another currency than the reporting one, a number above zero in
/// `locale`; stored as units of `currency` per 1 reporting unit (the inverse when the number was
/// typed per foreign unit), at full precision.
[[nodiscard]] Addition addition(const CurrencyCode& reporting, const CurrencyCode& currency, LocalDate date,
                                const std::string& typed, bool perForeign, const Locale& locale);

} // namespace CurrencyPage

} // namespace kelvo
