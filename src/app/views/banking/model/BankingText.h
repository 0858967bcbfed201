#pragma once

#include <QString>

#include <string_view>

#include "core/banking/BankAccounts.h"
#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

/// The few text forms every Banking and import screen writes: money, dates in the interface
/// language and the kind words, so each model says what it shows, not how to format it.
namespace kelvo::BankingText {

/// `Format::money` as interface text: "−" before a negative amount, "+" before a positive one
/// with `plus`; isolated in a right-to-left interface.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool plus = false);
/// The app-wide rate text (`RateText::rateText`), isolated in a right-to-left interface.
[[nodiscard]] QString rate(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting);
/// The date by a date template ("MMMd", "yMMMd", "LLLL") in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone = false);
/// `date` for a sentence that wraps: its spaces no-break ones, so a line never ends inside the
/// date and leaves its day alone on the next ("Oct" / "31").
[[nodiscard]] QString sentenceDate(LocalDate day, std::string_view dateTemplate);
/// "Bank", "Cash" or "Card" in the interface language, translated for the place of a kind word.
[[nodiscard]] QString kindTitle(MoneyAccountKind kind);
/// A name (an account's "1030 · Savings Reserve") in a first-strong isolate in a right-to-left
/// interface, so it keeps its order inside a sentence; unchanged otherwise.
[[nodiscard]] QString named(const QString& name);

} // namespace kelvo::BankingText
