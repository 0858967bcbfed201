#include "app/views/banking/model/BankingText.h"

#include <QStringList>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/RateText.h"
#include "core/money/Format.h"

namespace kelvo::BankingText {

QString isolated(const QString& text) {
    if (text.isEmpty() || !Format::isRightToLeft(Format::state().language)) return text;
    return QChar(0x2066) + text + QChar(0x2069);
}

QString money(const Decimal& amount, const CurrencyCode& currency, bool plus) {
    QString text = QString::fromStdString(Format::money(amount, currency, plus));
    // A signed amount comes first-strong isolated, which a sign and digits alone lay out right
    // to left; the whole amount reads left to right instead.
    if (text.startsWith(QChar(0x2068)) && text.endsWith(QChar(0x2069))) text = text.mid(1, text.size() - 2);
    return isolated(text);
}

QString rate(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting) {
    return isolated(RateText::rateText(rate, currency, reporting));
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::formatted(day, dateTemplate, standalone, Format::state().language));
}

QString kindTitle(MoneyAccountKind kind) {
    switch (kind) {
    case MoneyAccountKind::bank: return trc("Bank", "kind");
    case MoneyAccountKind::cash: return trc("Cash", "kind");
    case MoneyAccountKind::card: return trc("Card", "kind");
    }
    return {};
}

QString dotted(std::initializer_list<QString> parts) {
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty()) kept.push_back(part);
    }
    return kept.join(QStringLiteral(" · "));
}

} // namespace kelvo::BankingText
