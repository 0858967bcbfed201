#include "app/views/attention/model/AttentionTexts.h"

#include "core/base/BidiText.h"
#include "core/money/Format.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

QString isolated(const QString& text) {
    if (!Format::isRightToLeft(Format::state().language)) return text;
    return QString::fromUtf8(BidiText::firstStrongIsolate.data(), BidiText::firstStrongIsolate.size()) + text +
           QString::fromUtf8(BidiText::popIsolate.data(), BidiText::popIsolate.size());
}

QString moneyText(const Decimal& amount, const CurrencyCode& currency) {
    return isolated(QString::fromStdString(Format::money(amount, currency, false)));
}

QString shortDate(LocalDate date) {
    return QString::fromStdString(Format::formatted(date, "MMMd", false, Format::state().language));
}

Decimal overdueInReporting(const Decimal& amount, const BusinessDocument& invoice, const CurrencyCode& reporting) {
    if (invoice.currency == reporting || invoice.rate <= Decimal()) return amount;
    return amount / invoice.rate;
}

} // namespace kelvo
