/*
 * Builds the overview's accounts card and setup card as finished display texts. One pass over the
 * accounts sends each open bank account either to the bank group, whose balances add up to the
 * cash total, or to the card group, which stays out of that total. Balances come from the ledger
 * on the books' day.
 */
#include "app/views/overview/model/AccountsModel.h"

#include "app/l10n/Tr.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/SetupChecklist.h"

namespace kelvo::AccountsModel {

Card card(const OverviewBooks& books) {
    const CurrencyCode& currency = books.reporting();
    const Ledger& ledger = books.analytics().ledger();
    Card result;
    Decimal total;
    // Balances are fetched once for the whole ledger and looked up per account below.
    const std::unordered_map<Uuid, Decimal> balances = ledger.balances(books.today());
    for (const Account& account : books.books().accounts) {
        if (!account.isBank || account.isArchived) continue;
        QStringList codes;
        for (const CurrencyCode& code : account.currencies) codes.push_back(QString::fromStdString(code.rawValue()));
        Row row{account.id, QString::fromStdString(account.name), BidiText::joined(codes), {}, false};
        const auto found = balances.find(account.id);
        // An account without an entry in the map counts as zero, so it still gets a row and leaves
        // the total unchanged.
        const Decimal balance = found == balances.end() ? Decimal(0) : found->second;
        if (account.type == AccountType::asset) {
            total = total + balance;
            row.amount = OverviewText::money(balance, currency);
            result.bank.push_back(std::move(row));
        } else {
            row.muted = true;
            // A card's balance has the liability's sign: above zero the card is owed, below it
            // the card holds money of the business. The word says which, so the figure carries
            // no sign, as the banking page writes it.
            const QString magnitude = OverviewText::piece(OverviewText::money(balance.magnitude(), currency));
            // Zero is tested first because neither word fits it. A balance of 250 reads as 250
            // owed and one of -40 as 40 in credit.
            row.amount = balance.isZero()           ? OverviewText::money(balance, currency)
                         : balance > Decimal(0) ? kelvo::tr("%@ owed", magnitude)
                                                : kelvo::tr("%@ in credit", magnitude);
            result.cards.push_back(std::move(row));
        }
    }
    result.totalCash = OverviewText::money(total, currency);
    return result;
}

Setup setup(const OverviewBooks& books) {
    Setup result;
    result.done = setupDoneCount(books.books());
    // The total follows the enum's cases, so a new step changes both the number and the text; the
    // member's default of 6 is overwritten here.
    result.steps = static_cast<int>(enumCases(SetupStep{}).size());
    result.text = kelvo::tr("%ld of %ld done", result.done, result.steps);
    return result;
}

} // namespace kelvo::AccountsModel
