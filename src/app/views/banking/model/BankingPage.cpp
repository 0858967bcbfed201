/*
 * Works out what stands around the account rows: which accounts are listed, how the page divides
 * its width, the header totals and the sheet for a new transaction. accounts() filters, sorts and
 * splits the workspace's accounts, and the two header functions accept lists of that form as
 * spans. widths() and room() rest on the same two constants, so the room asked for with a
 * selection is exactly the width from which list and panel fit side by side.
 */
#include "app/views/banking/model/BankingPage.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"

namespace kelvo::BankingPage {

const Account* Accounts::find(const Uuid& id) const {
    for (const auto* list : {&banks, &cards}) {
        for (const Account* account : *list)
            if (account->id == id) return account;
    }
    return nullptr;
}

Accounts accounts(const Workspace& books) {
    std::vector<const Account*> listed;
    for (const Account& account : books.accounts) {
        if (account.isBank && !account.isArchived) listed.push_back(&account);
    }
    // Sorting comes before the split, so both lists and the id order inherit it. As text, "1030"
    // comes before "900"; equal codes keep the workspace's order.
    std::stable_sort(listed.begin(), listed.end(), [](const Account* a, const Account* b) { return a->code < b->code; });
    Accounts result;
    for (const Account* account : listed)
        (account->type == AccountType::liability ? result.cards : result.banks).push_back(account);
    for (const Account* account : result.banks) result.order.push_back(account->id);
    for (const Account* account : result.cards) result.order.push_back(account->id);
    return result;
}

Widths widths(double pageWidth, bool selected) {
    Widths result;
    // With a selection, 959 leaves 559 for the list, so the panel replaces it; 960 leaves 560 and
    // both show.
    result.panelReplacesList = selected && pageWidth - panelWidth < minListWidth;
    result.listWidth = selected && !result.panelReplacesList ? pageWidth - panelWidth : pageWidth;
    result.showsTitle = pageWidth >= 700;
    result.twoButtons = pageWidth >= 780;
    // This follows the list's width, not the page's: a selected page of 1000 has a list of 600 and
    // gets 2 rows.
    result.foreignLimit = result.listWidth < 700 ? 2 : 4;
    return result;
}

PageRoom room(bool selected) { return {minListWidth, selected ? minListWidth + panelWidth : minListWidth}; }

GroupHeader bankGroup(const BankingBooks& figures, std::span<const Account* const> banks) {
    std::vector<BankHolding> holdings;
    for (const Account* account : banks) {
        std::vector<BankHolding> own = figures.holdings(*account);
        holdings.insert(holdings.end(), own.begin(), own.end());
    }
    Decimal total;
    for (const BankHolding& holding : holdings) {
        // A holding without a value adds nothing here; unconverted amounts reach the text through
        // notConverted().
        if (holding.value) total += *holding.value;
    }
    const std::vector<CurrencyAmount> missing = notConverted(holdings);
    QString text = BankingText::money(total, figures.reporting());
    if (!missing.empty()) text += QStringLiteral(" + ") + amountsText(missing);
    return {tr("Bank and cash"), QStringLiteral("building.columns"), static_cast<int>(banks.size()), text,
            missing.empty() ? ColorRole::textTertiary : ColorRole::warning};
}

GroupHeader cardGroup(const BankingBooks& figures, std::span<const Account* const> cards) {
    Decimal total;
    for (const Account* account : cards) total += figures.value(*account);
    // The sign is told by the word, so a total of -50 reads as 50 "in credit". Zero is not
    // negative and reads "owed".
    const bool credit = total.isNegative();
    return {tr("Cards"), QStringLiteral("creditcard"), static_cast<int>(cards.size()),
            BankingText::money(total.magnitude(), figures.reporting()) + QLatin1Char(' ') +
                (credit ? tr("in credit") : tr("owed")),
            credit ? ColorRole::positive : ColorRole::textTertiary};
}

EditorSheet newTransaction(const std::optional<Uuid>& selected, TransactionKind last) {
    if (!selected) return sheets::Entry{std::nullopt};
    return sheets::NewEntry{last == TransactionKind::journal ? TransactionKind::moneyOut : last, selected};
}

} // namespace kelvo::BankingPage
