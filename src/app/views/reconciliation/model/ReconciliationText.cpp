/*
 * Turns amounts, dates and account kinds into the strings the page shows, passing them through
 * shared formatters with the page's own choices applied. The functions keep no state of their own,
 * but dates, month words and grouped numbers follow the shared Format state at the moment of the
 * call, so a text made earlier doesn't change with the language. The date forms all go through
 * `date`, which the period and month functions build on.
 */
#include "app/views/reconciliation/model/ReconciliationText.h"

#include <QStringList>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/banking/BankAccounts.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo::ReconciliationText {

QString money(const Decimal& amount, const CurrencyCode& currency, bool plus) {
    return FigureText::money(amount, currency, plus);
}

QString listMoney(const Decimal& amount, const CurrencyCode& currency, bool card) {
    return money(amount, currency, !card);
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

QString monthName(LocalDate day) { return date(day.startOfMonth(), "LLLL", true); }

QString monthWord(LocalDate day) {
    // Day 1 exists in every month, and the year never shows because the template writes the month
    // alone.
    const QString name = date(LocalDate(2001, day.month(), 1), "LLLL", true);
    const std::string& language = Format::state().language;
    if (language == "fr" || language == "es" || language == "pt") return name.toLower();
    return name;
}

QString startText(LocalDate start, LocalDate end) {
    return date(start, startNeedsYear(start, end) ? "yMMMd" : "MMMd");
}

QString periodText(const Workspace& books, const Reconciliation& reconciliation) {
    const LocalDate end = reconciliation.statementDate;
    const std::optional<LocalDate> start = statementStart(books, reconciliation);
    if (!start) return kelvo::tr("ends %@", date(end, "yMMMd"));
    return startText(*start, end) + QStringLiteral(" – ") + date(end, "yMMMd");
}

bool isCard(const Account& account) { return account.type == AccountType::liability; }

QString kindWord(const Account& account) {
    switch (moneyAccountKind(account)) {
    case MoneyAccountKind::bank: return trc("Bank", "kind");
    case MoneyAccountKind::cash: return trc("Cash", "kind");
    case MoneyAccountKind::card: return trc("Card", "kind");
    }
    // Reached only by a value outside the three kinds, which gives an empty text.
    return {};
}

QString groupedNumber(const Decimal& value, int decimals) {
    const Locale& locale = Format::state().locale;
    // The decimals are fixed first and the grouping marks are put in afterwards.
    return QString::fromStdString(
        NumberInput::grouped(NumberInput::exactAmount(value, decimals, locale), decimals, locale, true));
}

} // namespace kelvo::ReconciliationText
