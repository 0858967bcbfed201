/*
 * Builds display-ready rows for money accounts from the figures of `BankingBooks`. `row` asks for
 * the holdings once and derives the total, the missing-rate badges, the caption and the sub-rows
 * from that one list, so they agree with each other. `subRow` words a single holding and needs
 * only the reporting currency besides. Nothing is kept between calls.
 */
#include "app/views/banking/model/AccountRows.h"

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/banking/BankAccounts.h"
#include "core/records/Holding.h"

namespace kelvo::AccountRows {

QString lastEntryText(const std::optional<LocalDate>& lastEntry) {
    if (!lastEntry) return tr("no entry yet");
    return tr("last entry %@", BankingText::date(*lastEntry, "MMMd"));
}

Row row(const BankingBooks& figures, const Account& account, const std::optional<Uuid>& selectedID) {
    const CurrencyCode& reporting = figures.reporting();
    const std::vector<BankHolding> holdings = figures.holdings(account);
    Decimal value;
    // A holding without a value is left out of the total, so the amount can be partial; `missing`
    // then tells which currencies it lacks.
    for (const BankHolding& holding : holdings) {
        if (holding.value) value += *holding.value;
    }
    const std::vector<CurrencyAmount> missing = notConverted(holdings);
    const std::optional<LocalDate> lastEntry = figures.lastEntryDate(account.id);
    const bool isCard = account.type == AccountType::liability;

    Row result;
    result.id = account.id;
    result.name = QString::fromStdString(account.name);
    for (const auto& [code, amount] : missing) {
        result.badges.push_back({tr("No %@ rate", code.rawValue()), ColorRole::warning, ColorRole::warningSubtle,
                                 QStringLiteral("exclamationmark.triangle")});
    }
    if (!lastEntry) result.badges.push_back({tr("Never used"), ColorRole::textSecondary, ColorRole::bgActive, {}});
    QStringList codes;
    for (const CurrencyCode& code : heldCurrencies(account, reporting))
        codes.push_back(QString::fromStdString(code.rawValue()));
    result.facts = BidiText::joined({QString::fromStdString(account.code), BankingText::kindTitle(moneyAccountKind(account)),
                                     ListText::joined(codes), lastEntryText(lastEntry)});
    result.amount = BankingText::money(isCard ? value.magnitude() : value, reporting);
    // A card's value is positive when owed, and the amount above has lost its sign, so this
    // caption carries the direction: a value of -20 shows as 20 with "in credit". It takes
    // precedence over the "not converted" caption; the badges still name the currencies without a
    // rate.
    if (isCard && !value.isZero()) {
        const bool owed = value > Decimal();
        result.caption = owed ? tr("owed") : tr("in credit");
        result.captionColor = owed ? ColorRole::warning : ColorRole::positive;
    } else if (!missing.empty()) {
        result.caption = QStringLiteral("+ ") + tr("%@ not converted", amountsText(missing));
        result.captionColor = ColorRole::warning;
    }
    result.selected = selectedID && *selectedID == account.id;
    if (holdings.size() >= 2) {
        for (const BankHolding& holding : holdings) result.subRows.push_back(subRow(holding, reporting));
    }
    return result;
}

SubRow subRow(const BankHolding& holding, const CurrencyCode& reporting) {
    SubRow result;
    result.currency = holding.currency;
    result.label = tr("%@ balance", holding.currency.rawValue());
    const bool foreign = holding.currency != reporting;
    if (foreign) {
        result.native = BankingText::money(holding.native, holding.currency);
        // A foreign holding with a zero balance and no rate has a value of zero, so it passes both
        // tests and keeps `Note::none`.
        if (!holding.value) {
            result.note = SubRow::Note::noRate;
        } else if (holding.rate) {
            result.note = SubRow::Note::rate;
            result.rateText = BankingText::rate(*holding.rate, holding.currency, reporting);
        }
    }
    if (holding.value) {
        result.amount = BankingText::money(*holding.value, reporting);
    } else {
        result.amount = tr("not converted");
        result.amountColor = ColorRole::warning;
        result.opensRates = true;
    }
    return result;
}

} // namespace kelvo::AccountRows
