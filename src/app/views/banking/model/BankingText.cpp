/*
 * Gives the banking models one place for formatting money, rates, dates, kind words and names,
 * mostly by passing them on to the shared formatters.
 */
#include "app/views/banking/model/BankingText.h"

#include <QStringList>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/RateText.h"
#include "core/money/Format.h"

namespace kelvo::BankingText {

QString money(const Decimal& amount, const CurrencyCode& currency, bool plus) {
    return FigureText::money(amount, currency, plus);
}

QString rate(const Decimal& rate, const CurrencyCode& currency, const CurrencyCode& reporting) {
    return FigureText::isolated(RateText::rateText(rate, currency, reporting));
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

QString sentenceDate(LocalDate day, std::string_view dateTemplate) {
    // Replaces each ordinary space with U+00A0; other characters from the date format stay as they
    // are.
    return date(day, dateTemplate).replace(u' ', QChar(0x00A0));
}

QString kindTitle(MoneyAccountKind kind) {
    switch (kind) {
    case MoneyAccountKind::bank: return trc("Bank", "kind");
    case MoneyAccountKind::cash: return trc("Cash", "kind");
    case MoneyAccountKind::card: return trc("Card", "kind");
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

QString named(const QString& name) {
    // An empty name is returned as is, so it never becomes a pair of invisible isolate marks that
    // later looks non-empty.
    if (name.isEmpty() || !Format::isRightToLeft(Format::state().language)) return name;
    return QChar(0x2068) + name + QChar(0x2069);
}

} // namespace kelvo::BankingText
