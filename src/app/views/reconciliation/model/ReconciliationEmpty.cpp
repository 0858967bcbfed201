/*
 * Lists accounts that could be marked for reconciling when the page has none to show, and bounds
 * the progress bar's fill. For each account that markableMoneyAccounts returns, candidates builds
 * a title and a subtitle whose entry count comes from liveEntries.
 */
#include "app/views/reconciliation/model/ReconciliationEmpty.h"

#include <cmath>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/banking/BankAccounts.h"
#include "core/ledger/AccountLines.h"

namespace kelvo::ReconciliationEmpty {

namespace {

std::size_t liveEntries(const Workspace& books, const Uuid& accountID) {
    std::size_t count = 0;
    const JournalEntry* last = nullptr;
    for (const AccountLines::Line& held : AccountLines::of(books.entries)->lines(accountID)) {
        // An entry's lines on the account stand together: count the entry once.
        if (held.entry.get() == last) continue;
        // Remembered before the status check, so the further lines of a void entry are skipped as
        // well. An entry with two lines on the account adds one, not two.
        last = held.entry.get();
        if (last->status != EntryStatus::void_) ++count;
    }
    return count;
}

} // namespace

std::vector<Candidate> candidates(const Workspace& books) {
    std::vector<Candidate> made;
    for (const Account* account : markableMoneyAccounts(books)) {
        const std::size_t count = liveEntries(books, account->id);
        const QString entries = count == 0   ? kelvo::tr("no entries")
                                : kelvo::trn("%ld entries", "1 entry", static_cast<long>(count));
        // The account is copied into the candidate, so the result does not point into the books.
        made.push_back({*account, QString::fromStdString(account->displayName()),
                        BidiText::joined(
                            {kelvo::tr("Asset"), accountGroupText(account->group.value_or(std::string())), entries})});
    }
    return made;
}

double filled(double value) {
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // gives 0.
    if (!(value > 0)) return 0;
    return std::min(value, 1.0);
}

} // namespace kelvo::ReconciliationEmpty
