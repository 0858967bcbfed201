/*
 * Writes amounts and dates for the texts of attention items and converts overdue invoice amounts
 * into the reporting currency.
 */
#include "app/views/attention/model/AttentionTexts.h"

#include "app/views/kit/model/FigureText.h"
#include "core/base/BidiText.h"
#include "core/money/Format.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

QString isolated(const QString& text) { return FigureText::piece(text); }

QString moneyText(const Decimal& amount, const CurrencyCode& currency) {
    return isolated(QString::fromStdString(Format::money(amount, currency, false)));
}

QString shortDate(LocalDate date) { return QString::fromStdString(Format::date(date, "MMMd")); }

Decimal overdueInReporting(const Decimal& amount, const BusinessDocument& invoice, const CurrencyCode& reporting) {
    // Returning here also keeps a zero rate out of the division below. At a rate of 1.25, an
    // amount of 100 adds 80.
    if (invoice.currency == reporting || invoice.rate <= Decimal()) return amount;
    return amount / invoice.rate;
}

} // namespace kelvo
