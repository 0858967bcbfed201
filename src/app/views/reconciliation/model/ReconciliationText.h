#pragma once

#include <QString>

#include <initializer_list>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/Reconciliation.h"

/// The text forms every part of the Reconciliation page writes: money, dates by template, the
/// month words, a statement's period and the account words.
namespace kelvo::ReconciliationText {

/// `Format::money` as interface text: "−" before a negative amount, "+" before a positive one
/// with `plus`; read left to right inside a right-to-left sentence.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool plus = false);
/// An amount signed for a list: with "+" and "−" on bank and cash accounts, on a card account
/// only "−" (a charge is shown without a sign).
[[nodiscard]] QString listMoney(const Decimal& amount, const CurrencyCode& currency, bool card);
/// The date by a date template ("MMMd", "yMMMd", "yMMMM", "LLLL") in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone = false);
/// The full stand-alone name of the date's month, as a headline opens with it ("November").
[[nodiscard]] QString monthName(LocalDate day);
/// The date's month for use inside a sentence: the stand-alone name, lower-cased in French,
/// Spanish and Portuguese.
[[nodiscard]] QString monthWord(LocalDate day);
/// A period's first day before its last: "MMMd" in the last day's year, else "yMMMd".
[[nodiscard]] QString startText(LocalDate start, LocalDate end);
/// The statement period of `reconciliation`: "Nov 1 – Nov 30, 2026", or "ends Nov 30, 2026"
/// without a known start.
[[nodiscard]] QString periodText(const Workspace& books, const Reconciliation& reconciliation);
/// A card account: a liability, whose amounts are owed.
[[nodiscard]] bool isCard(const Account& account);
/// "Bank", "Cash" or "Card" for the account, as a kind word.
[[nodiscard]] QString kindWord(const Account& account);
/// The number in the number locale with its grouping and exactly `decimals` decimals.
[[nodiscard]] QString groupedNumber(const Decimal& value, int decimals);

} // namespace kelvo::ReconciliationText
