#pragma once

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/TaxCode.h"
#include "core/records/TaxFiling.h"
#include "core/tax/TaxActionGroups.h"
#include "core/tax/TaxReturn.h"

/// The texts every tax view writes the same way: titles of periods, returns and action groups,
/// the rate text, dates, money, the name of a tax kind, how far a due date is, and the fiscal
/// year. All in the interface language; main thread (they read the formats' state).
namespace kelvo::TaxTexts {

/// The middle dot between blanks, as stored names write it (a return's name is cut there).
inline constexpr std::string_view dot = " \u00B7 ";

/// `parts` joined with the interface's separator, empty parts left out (`BidiText::joined`).
[[nodiscard]] QString joined(const std::vector<QString>& parts);

/// The period as the kit names a return's period (`PeriodText::returnPeriod`): "Q2 2025".
[[nodiscard]] QString periodTitle(const TaxPeriod& period);
/// The name of the first code that is not exempt; the tax account's name when there is none.
[[nodiscard]] QString returnTitle(const TaxReturn& taxReturn);
/// `returnTitle`, " · " and `periodTitle` of its period.
[[nodiscard]] QString returnAndPeriod(const TaxReturn& taxReturn);
/// "Overdue", "Ready to pay", "Filed · to pay", "Changed since filing" or "Collecting".
[[nodiscard]] QString groupTitle(TaxActionGroup group);

/// The rate (a fraction) as a percent with all its decimals, up to eight; right to left in a
/// left-to-right isolate, so it reads whole inside a sentence.
[[nodiscard]] QString exactRate(const Decimal& rate);

/// The rate (a fraction) as a sentence or a row's label writes it, with all its decimals up to
/// eight: the number style's digits and percent sign ("21%", in Arabic "٢١٪"). The
/// codes table keeps `exactRate`, a figure among figures.
[[nodiscard]] QString rateInWords(const Decimal& rate);
/// The day as month and day ("Jan 28").
[[nodiscard]] QString monthDay(LocalDate day);
/// The day with its year ("Jan 28, 2027").
[[nodiscard]] QString fullDate(LocalDate day);
/// The days as a range in the medium style.
[[nodiscard]] QString range(LocalDate from, LocalDate to);
/// The amount as money in `currency`, a minus on negatives, no plus; one left-to-right piece in
/// a right-to-left interface, as most of these texts set it into sentences.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency);
/// A year as plain digits, never grouped, in the number style's digits ("2026").
[[nodiscard]] QString year(int value);

/// "Sales", "Purchase", "Withholding" or "Exempt", as a tax kind is named.
[[nodiscard]] QString kindName(TaxCode::Kind kind);
/// What a return of this kind calls the amounts its tax is taken on, apart from sales, and the
/// tax itself: "Payments withheld on" and "Tax withheld" on a withholding return, "Taxable
/// purchases" and "Tax collected" on any other. The panel and the paper name them alike.
[[nodiscard]] QString purchasesLabel(TaxCode::Kind kind);
[[nodiscard]] QString collectedLabel(TaxCode::Kind kind);
/// The symbol of a return of this kind: "cart", "person.2", or "doc.text".
[[nodiscard]] QString kindSymbol(TaxCode::Kind kind);

/// How far `due` is from `today`: "3 days late", "1 day late", "today", "in 1 day", "in 5 days".
[[nodiscard]] QString dueWhen(LocalDate due, LocalDate today);
/// How a payment on `paid` stands against `due`: "3 days before it was due", "1 day before it
/// was due", "on the day it was due", "1 day late", "3 days late".
[[nodiscard]] QString paymentTiming(LocalDate paid, LocalDate due);

/// The month a fiscal year starts in: the stored month when it is a month, else January.
[[nodiscard]] int fiscalStartMonth(int storedMonth) noexcept;
/// The first day of the fiscal year that contains `today`.
[[nodiscard]] LocalDate fiscalYearStart(int storedMonth, LocalDate today);
/// The calendar year a fiscal year that starts on `start` ends in.
[[nodiscard]] int fiscalYearEnd(LocalDate start);
/// "FY" and `fiscalYearEnd`.
[[nodiscard]] QString fiscalYearText(LocalDate start);
/// `fiscalYearText` as a sentence names the year after "paid in" (French "l’exercice 2026",
/// where the label standing alone reads "Exercice 2026").
[[nodiscard]] QString fiscalYearInSentence(LocalDate start);
/// A fiscal year as the History tab names it: the bare year when years start in January,
/// else `fiscalYearText`.
[[nodiscard]] QString historyYearText(LocalDate start, int storedMonth);

} // namespace kelvo::TaxTexts
