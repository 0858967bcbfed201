/*
 * Puts tax periods, returns, rates, dates and amounts into the words the tax views show. Most
 * functions pass their values to the shared text helpers and convert the result to QString; what
 * is decided here is which name, case or plural applies. The labels with "FY" take their year from
 * fiscalYearEnd, and a stored month passes through fiscalStartMonth before it is used.
 */
#include "app/views/taxes/model/TaxTexts.h"

#include <string>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/PeriodText.h"
#include "core/money/Format.h"

namespace kelvo::TaxTexts {

QString joined(const std::vector<QString>& parts) {
    return BidiText::joined(QStringList(parts.begin(), parts.end()));
}

QString periodTitle(const TaxPeriod& period) { return PeriodText::returnPeriod(period.start, period.end); }

QString returnTitle(const TaxReturn& taxReturn) {
    // The order of the codes decides: with an exempt code first and a sales code second, the sales
    // code names the return.
    for (const TaxCode& code : taxReturn.codes)
        if (code.kind != TaxCode::Kind::exempt) return QString::fromStdString(code.name);
    return QString::fromStdString(taxReturn.account.name);
}

QString returnAndPeriod(const TaxReturn& taxReturn) {
    return joined({returnTitle(taxReturn), periodTitle(taxReturn.period)});
}

QString groupTitle(TaxActionGroup group) {
    switch (group) {
    case TaxActionGroup::overdue: return tr("Overdue");
    case TaxActionGroup::readyToPay: return tr("Ready to pay");
    case TaxActionGroup::filedToPay: return tr("Filed · to pay");
    case TaxActionGroup::changedSinceFiling: return tr("Changed since filing");
    case TaxActionGroup::collecting: return tr("Collecting");
    }
    // Reached only by a value not listed above. Without a default, compilers that check enum
    // switches can point out a group that has no text.
    return {};
}

QString rateInWords(const Decimal& rate) { return QString::fromStdString(CountText::percent(rate, 8)); }

QString exactRate(const Decimal& rate) {
    // After Arabic words the digits would read as Arabic numbers and the "%" go to their far side.
    return BidiText::leftToRight(QString::fromStdString(Format::exactRate(rate)));
}

QString monthDay(LocalDate day) { return QString::fromStdString(Format::date(day, "MMMd")); }

QString fullDate(LocalDate day) { return QString::fromStdString(Format::date(day, "yMMMd")); }

QString range(LocalDate from, LocalDate to) { return QString::fromStdString(Format::range(from, to)); }

QString money(const Decimal& amount, const CurrencyCode& currency) {
    return FigureText::money(amount, currency);
}

QString year(int value) { return QString::fromStdString(L10n::number(value)); }

QString kindName(TaxCode::Kind kind) {
    switch (kind) {
    case TaxCode::Kind::sales: return trc("Sales", "tax kind");
    case TaxCode::Kind::purchase: return trc("Purchase", "tax kind");
    case TaxCode::Kind::withholding: return trc("Withholding", "tax kind");
    case TaxCode::Kind::exempt: return trc("Exempt", "tax kind");
    }
    return {};
}

QString purchasesLabel(TaxCode::Kind kind) {
    return kind == TaxCode::Kind::withholding ? tr("Payments withheld on") : tr("Taxable purchases");
}

QString collectedLabel(TaxCode::Kind kind) {
    return kind == TaxCode::Kind::withholding ? tr("Tax withheld") : tr("Tax collected");
}

QString kindSymbol(TaxCode::Kind kind) {
    switch (kind) {
    case TaxCode::Kind::purchase: return QStringLiteral("cart");
    case TaxCode::Kind::withholding: return QStringLiteral("person.2");
    default: return QStringLiteral("doc.text");
    }
}

QString dueWhen(LocalDate due, LocalDate today) {
    const std::int64_t days = today.daysUntil(due);
    // Negative once the due date has passed, so it is negated to give the plural a positive count:
    // due 3 March, today 6 March gives -3 and "3 days late".
    if (days <= -1) return trn("%ld days late", "1 day late", -days);
    if (days == 0) return tr("today");
    return trn("in %ld days", "in 1 day", days);
}

QString paymentTiming(LocalDate paid, LocalDate due) {
    // Counted from the payment to the due date, so early is positive: paid 25 January, due 28
    // January gives 3.
    const std::int64_t days = paid.daysUntil(due);
    if (days >= 1) return trn("%ld days before it was due", "1 day before it was due", days);
    if (days == 0) return tr("on the day it was due");
    return trn("%ld days late", "1 day late", -days);
}

int fiscalStartMonth(int storedMonth) noexcept { return storedMonth >= 1 && storedMonth <= 12 ? storedMonth : 1; }

LocalDate fiscalYearStart(int storedMonth, LocalDate today) {
    const int month = fiscalStartMonth(storedMonth);
    // With a stored month of 4, 10 February 2026 gives 1 April 2025, and 10 May 2026 gives 1 April
    // 2026.
    return LocalDate(today.month() < month ? today.year() - 1 : today.year(), month, 1);
}

// Eleven months on is the first day of the year's last month: 1 April 2025 gives 1 March 2026, so
// 2026. Twelve would move a January start into the next year.
int fiscalYearEnd(LocalDate start) { return start.addingMonths(11).year(); }

QString fiscalYearText(LocalDate start) { return tr("FY %@", year(fiscalYearEnd(start))); }

QString fiscalYearInSentence(LocalDate start) { return trc("FY %@", "in a sentence", year(fiscalYearEnd(start))); }

QString historyYearText(LocalDate start, int storedMonth) {
    // A stored month of 0 or 13 counts as January here too, and so gives the bare year.
    return fiscalStartMonth(storedMonth) == 1 ? year(start.year()) : fiscalYearText(start);
}

} // namespace kelvo::TaxTexts
